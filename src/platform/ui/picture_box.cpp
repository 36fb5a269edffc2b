/*
 * Shows a drawing surface in a Qt widget and reports left clicks on it as pixels. The widget holds
 * the surface: callers draw on it through Canvas, which queues a repaint, and paintEvent later
 * copies it inside the border. Clicks go the other way, from mouseReleaseEvent to the handler
 * given to OnClick.
 */
#include "platform/ui/picture_box.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "platform/graphics/internal/qt_values.h"
#include "platform/ui/events.h"
#include "platform/ui/internal/native.h"

namespace zelmora {
namespace {

class PictureWidget : public QWidget {
public:
    PictureWidget(Place place, int border)
        : surface({place.width - 2 * border, place.height - 2 * border},
                  ToColour(palette().window().color().rgb())) {
        setContentsMargins(border, border, border, border);
        // Qt no longer clears the widget before painting, so paintEvent has to cover the whole
        // rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    Surface surface;
    std::function<void(Point)> onClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (contentsRect() != rect()) qDrawWinPanel(&painter, rect(), palette(), true);
        painter.drawImage(contentsRect(), ToQt(surface));
    }

    // QWidget would ignore the press and hand it to the parent, which would then get the release
    // too.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Rounded down: on a scaled screen the pointer can be in the second half of a pixel.
        const QPointF offset = event->position() - contentsRect().topLeft();
        // Pixels count from 1, so an offset of 4.7 is pixel 5. Flooring takes -0.5, on the border,
        // to pixel 0, where truncation would give 1.
        const Point pixel{qFloor(offset.x()) + 1, qFloor(offset.y()) + 1};
        if (onClick && event->button() == Qt::LeftButton && surface.Contains(pixel)) {
            RunHandler([&] { onClick(pixel); });
        }
    }
};

}  // namespace

PictureBox::PictureBox(Component& container, const char* name, Place place, Border border)
    : Control(MakeNative<PictureWidget>(place, border), container, name, place) {}

const Surface& PictureBox::Image() const {
    return As<PictureWidget>(*this).surface;
}

Surface& PictureBox::Canvas() {
    // This only queues the painting, so it may come before the drawing. Drawing later through a
    // kept reference queues nothing; call Canvas again for that.
    As<PictureWidget>(*this).update();
    return As<PictureWidget>(*this).surface;
}

void PictureBox::OnClick(std::function<void(Point)> handler) {
    As<PictureWidget>(*this).onClick = std::move(handler);
}

}  // namespace zelmora
