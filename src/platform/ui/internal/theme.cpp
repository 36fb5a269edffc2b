/*
 * Gives the program its look through two proxy styles on the same Fusion base. ApplyTheme sets one
 * for the whole application, with the font and palette; UseCompactStyle puts the other on single
 * widgets, which then no longer use the first. CompactStyle tells Qt where the parts of a field
 * lie and paints them from the same FieldRect and ArrowRect, so that text, clicks and drawing
 * agree.
 */
#include "platform/ui/internal/theme.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/graphics/installed_fonts.h"

namespace zelmora {
namespace {

constexpr char kBaseStyle[] = "Fusion";
constexpr int kControlFontPixels = 11;
constexpr int kDialogFontPixels = 13;
constexpr int kPixmapCacheKilobytes = 1024;

constexpr QColor kWindowColour(0xEF, 0xEF, 0xEF);
constexpr QColor kReadOnlyColour(0xF7, 0xF7, 0xF7);
constexpr QColor kHighlightColour(0x2F, 0x6F, 0xB7);
constexpr QColor kBorderColour(0xAB, 0xAB, 0xAB);

// Fields are stacked 16 pixels apart although they are taller. Drawn at this height, each shares
// a border with the next one and none covers another's text.
constexpr int kFieldHeight = 17;
constexpr int kArrowWidth = 15;
constexpr int kCaptionHeight = 14;
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;
constexpr int kCheckMarkSize = 12;
constexpr int kCheckMarkSpacing = 3;

// Sized in pixels, so the text does not grow with the desktop's resolution setting and still fits
// the fixed places.
QFont HouseFont(int pixels) {
    QFont font(QStringList{kHouseFamily});
    font.setPixelSize(pixels);
    return font;
}

// Only the width comes from the widget. One of 100 by 22 gives 0, 0, 100, 17, and DrawField leaves
// the rows below unpainted.
QRect FieldRect(const QStyleOption& option) {
    return {0, 0, option.rect.width(), kFieldHeight};
}

// Keeps clear of the border: for a width of 100 it covers columns 84 to 98 and rows 1 to 15.
QRect ArrowRect(const QStyleOption& option) {
    return {option.rect.width() - kArrowWidth - 1, 1, kArrowWidth, kFieldHeight - 2};
}

void DrawField(QPainter& painter, const QStyleOption& option) {
    const bool readOnly = option.state.testFlag(QStyle::State_ReadOnly);
    painter.fillRect(FieldRect(option), readOnly ? kReadOnlyColour : option.palette.base());
    qDrawPlainRect(&painter, FieldRect(option), kBorderColour);
}

// The caption sits on the top edge. The other edges keep clear of the neighbours they overlap.
void DrawFrame(QPainter& painter, const QStyleOptionGroupBox& frame) {
    qDrawPlainRect(&painter, frame.rect.adjusted(2, kCaptionHeight / 2, -2, -2), kBorderColour);
    const int width = frame.fontMetrics.horizontalAdvance(frame.text) + 2 * kCaptionPadding;
    const QRect caption(kCaptionIndent, 1, width, kCaptionHeight);
    // Wipes out the border behind the caption, so it must come after the line and before the text.
    // A text 40 pixels wide clears 44, from x 6 to 49.
    painter.fillRect(caption, frame.palette.window());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextDontClip, frame.text);
}

// Dialogs have plain buttons, OK before Cancel, on every desktop.
class ApplicationStyle : public QProxyStyle {
public:
    ApplicationStyle() : QProxyStyle(kBaseStyle) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return false;
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

class CompactStyle : public QProxyStyle {
public:
    // A widget does not own the style set on it, so the application does; it must exist before the
    // first compact control.
    CompactStyle() : QProxyStyle(kBaseStyle) { setParent(qApp); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return kCheckMarkSize;
        if (metric == PM_CheckBoxLabelSpacing) return kCheckMarkSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        // Keeps text in the drawn field, not the taller widget: columns 1 to 98 and rows 1 to 15
        // for a width of 100.
        if (element == SE_LineEditContents) return FieldRect(*option).adjusted(1, 1, -1, -1);
        // A click anywhere in the rectangle counts, not only one on the mark or its text.
        if (element == SE_CheckBoxClickRect) return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        if (part == SC_ComboBoxArrow) return ArrowRect(*option);
        if (part == SC_ComboBoxEditField) {
            // Ends at column 83 for a width of 100, just before the arrow at 84.
            return FieldRect(*option).adjusted(1, 1, -kArrowWidth - 1, -1);
        }
        // The drop-down list is placed by this too, and so opens right under the drawn field.
        return FieldRect(*option);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit) return DrawField(*painter, *option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* checkBox = qstyleoption_cast<const QStyleOptionButton*>(option);
        // Drawn here so that long text wraps. It is drawn as it stands: an & would show, not mark
        // a shortcut.
        if (element == CE_CheckBoxLabel && checkBox) {
            return painter->drawText(option->rect, Qt::AlignVCenter | Qt::TextWordWrap,
                                     checkBox->text);
        }
        // Fusion draws a sliver even in an empty bar.
        const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
        // A bar that has no value yet reports one less than its minimum, -1 for 0 to 100, and so
        // stays empty.
        if (element == CE_ProgressBarContents && bar && bar->progress < bar->minimum) return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            return DrawFrame(*painter, *frame);
        }
        if (control == CC_ComboBox) return DrawComboBox(*painter, *option, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    void DrawComboBox(QPainter& painter, const QStyleOption& option, const QWidget* widget) const {
        DrawField(painter, option);
        QStyleOption arrow = option;
        arrow.rect = ArrowRect(option);
        painter.fillRect(arrow.rect, option.palette.button());
        drawPrimitive(PE_IndicatorArrowDown, &arrow, &painter, widget);
    }
};

}  // namespace

void ApplyTheme() {
    QApplication::setStyle(new ApplicationStyle);
    // The style caches the parts of each new file dialog afresh, up to 10 MB if it is let.
    QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);
    // Keeps Qt from mirroring the layout under a right-to-left language, since the rectangles
    // above count from the left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setFont(HouseFont(kDialogFontPixels));

    // The first colour is for buttons, the second for windows; Qt derives the others from them.
    QPalette palette(kWindowColour, kWindowColour);
    palette.setColor(QPalette::Highlight, kHighlightColour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
}

QFont ControlFont() {
    return HouseFont(kControlFontPixels);
}

void UseCompactStyle(QWidget& widget) {
    // Made on the first call and shared by all later ones, as it holds nothing about any one
    // widget.
    static auto* const style = new CompactStyle;
    widget.setStyle(style);
}

}  // namespace zelmora
