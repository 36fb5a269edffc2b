/*
 * Wraps Qt widgets as the program's plain controls. Each constructor builds its widget with
 * MakeNative and passes it to Control, and the other methods get it back through As, an unchecked
 * cast, so the class named there must be the one built or a base of it. Text, check marks and
 * values live in the widget alone; SampleLabel also keeps its FontRequest, from which SetFont
 * picks what SampleWidget measures and paints with.
 */
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include "platform/graphics/internal/qt_values.h"
#include "platform/ui/internal/native.h"
#include "platform/ui/internal/theme.h"

namespace zelmora {
namespace {

// At the larger sizes the text takes two tightly set lines, and is scaled down rather than cut
// if even those do not fit.
class SampleWidget : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        const QStringList lines = Lines();
        const int pitch = font().pixelSize() + 1;
        QRect ink;
        for (int i = 0; i < lines.size(); ++i) {
            ink |= fontMetrics().tightBoundingRect(lines[i]).translated(0, i * pitch);
        }
        // The extra pixel also keeps the divisors below above zero: empty text has no ink, which
        // grows here to 2 by 2.
        ink.adjust(-1, -1, 1, 1);
        // Capped at 1.0, so text is never enlarged. Ink of 120 by 40 in a widget of 60 by 30 gives
        // 0.5 and 0.75, and the smaller wins.
        const double scale =
            std::min({1.0, 1.0 * width() / ink.width(), 1.0 * height() / ink.height()});

        QPainter painter(this);
        painter.scale(scale, scale);
        for (int i = 0; i < lines.size(); ++i) {
            // Moves the ink's corner to the widget's own: with an ink top of -12, the first
            // baseline lands at y 12.
            painter.drawText(QPoint(0, i * pitch) - ink.topLeft(), lines[i]);
        }
    }

private:
    QStringList Lines() const {
        if (fontMetrics().horizontalAdvance(text()) < width()) return {text()};
        const qsizetype middle = (text().size() + 1) / 2;
        return {text().left(middle), text().mid(middle)};
    }
};

// The family that serves the request, then those that stand in for characters of the text.
QStringList FamiliesFor(const QString& text, const FontRequest& font) {
    const auto ranked = RankFaces(InstalledFaces(), font);
    if (ranked.empty()) return {kHouseFamily};
    QStringList families{ToQt(ranked.front()->family)};
    // Each character asks for the first face in rank order that covers it, and adds nothing if
    // none does. With A covering Latin and B kana, a text of both gives A, A, B, and then A, B.
    for (const char32_t character : text.toStdU32String()) {
        const auto face =
            std::ranges::find_if(ranked, [&](auto* f) { return f->covers(character); });
        if (face != ranked.end()) families.append(ToQt((*face)->family));
    }
    families.removeDuplicates();
    return families;
}

}  // namespace

Frame::Frame(Component& container, const char* name, Place place, const char* caption)
    : Control(MakeNative<QGroupBox>(caption), container, name, place) {
    UseCompactStyle(As<QWidget>(*this));
}

Label::Label(Component& container, const char* name, Place place, const char* caption)
    : Control(MakeNative<QLabel>(caption), container, name, place) {}

SampleLabel::SampleLabel(Component& container, const char* name, Place place, const char* caption)
    : Control(MakeNative<SampleWidget>(caption), container, name, place) {}

void SampleLabel::SetFont(const FontRequest& font) {
    font_ = font;
    QLabel& label = As<QLabel>(*this);
    QFont shown(FamiliesFor(label.text(), font));
    // Must be in pixels: SampleWidget spaces its lines by pixelSize(), which is -1 for a font
    // sized in points.
    shown.setPixelSize(font.PixelSize());
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    label.setFont(shown);
}

Button::Button(Component& container, const char* name, Place place, const char* caption)
    : Control(MakeNative<QPushButton>(caption), container, name, place) {}

// Adds a connection rather than replacing one, so handlers from several calls all run on a click.
void Button::OnClick(Handler handler) {
    QObject::connect(&As<QPushButton>(*this), &QPushButton::clicked,
                     [handler = std::move(handler)] { RunHandler(handler); });
}

CheckBox::CheckBox(Component& container, const char* name, Place place, const char* caption,
                   bool checked)
    : Control(MakeNative<QCheckBox>(caption), container, name, place) {
    UseCompactStyle(As<QWidget>(*this));
    SetChecked(checked);
}

// Starts from ControlFont(), not from the font in use, so a second call replaces the first family.
void CheckBox::PreferFamily(const char* family) {
    QFont font = ControlFont();
    font.setFamilies(QStringList{family} + font.families());
    As<QWidget>(*this).setFont(font);
}

bool CheckBox::IsChecked() const {
    return As<QCheckBox>(*this).isChecked();
}

void CheckBox::SetChecked(bool checked) {
    As<QCheckBox>(*this).setChecked(checked);
}

TextBox::TextBox(Component& container, const char* name, Place place, Access access)
    : Control(MakeNative<QLineEdit>(), container, name, place) {
    QLineEdit& box = As<QLineEdit>(*this);
    UseCompactStyle(box);
    box.setReadOnly(access == kReadOnly);
    // Tab passes over the box, yet a click still lets the user select and copy its text.
    if (access == kReadOnly) box.setFocusPolicy(Qt::ClickFocus);
}

std::string TextBox::Text() const {
    return As<QLineEdit>(*this).text().toStdString();
}

void TextBox::SetText(const std::string& text) {
    As<QLineEdit>(*this).setText(ToQt(text));
}

ProgressBar::ProgressBar(Component& container, const char* name, Place place)
    : Control(MakeNative<QProgressBar>(), container, name, place) {
    UseCompactStyle(As<QWidget>(*this));
    As<QProgressBar>(*this).setOrientation(Qt::Vertical);
    As<QProgressBar>(*this).setTextVisible(false);
}

// Call before SetValue: Qt ignores a value outside the range in force, such as 250 in the initial
// 0 to 100.
void ProgressBar::SetRange(int minimum, int maximum) {
    As<QProgressBar>(*this).setRange(minimum, maximum);
}

void ProgressBar::SetValue(int value) {
    As<QProgressBar>(*this).setValue(value);
}

}  // namespace zelmora
