/*
 * Finds the available area of the screen that a window's parent, the window itself or else the
 * primary screen shows on, and keeps a top-level window within it. shrinkToScreen combines the
 * other three functions: it takes the area from availableFor and the frame size from
 * frameAllowance, and resizes the window so that frame plus contents fit. Only a shown window is
 * then moved, through moveInside, because only then does its frame geometry reflect the window
 * manager.
 */
#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ScreenFit {

QRect availableFor(const QWidget* window)
{
    const QWidget* parent = window ? window->parentWidget() : nullptr;
    // The parent's screen wins over the window's own; with no window at all the primary screen is
    // used.
    QScreen* screen = parent ? parent->screen() : (window ? window->screen() : nullptr);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // An empty rectangle, when no screen exists, makes shrinkToScreen return without touching the
    // window.
    return screen ? screen->availableGeometry() : QRect();
}

QSize frameAllowance(const QWidget* window)
{
    if (window && window->isVisible()) {
        // Frame minus client size, e.g. an 1040 x 808 frame around a 1024 x 768 client gives 16 x
        // 40.
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        if (frame.width() > 0 || frame.height() > 0)
            return frame;
    }
    // Typical borders and title bar of a desktop's window manager.
    return QSize(8, 40);
}

void shrinkToScreen(QWidget* window)
{
    const QRect available = availableFor(window);
    if (!window || available.isEmpty())
        return;
    const QSize frame = frameAllowance(window);
    // E.g. a 1366 x 728 area and the 8 x 40 allowance leave 1358 x 688; a 1400 x 700 window
    // shrinks to that, an 800 x 600 one keeps its size.
    const QSize room = available.size() - frame;
    const QSize size(std::min(window->width(), room.width()), std::min(window->height(), room.height()));
    if (size != window->size())
        window->resize(size);
    if (window->isVisible())
        moveInside(window, window->frameGeometry(), available);
}

void moveInside(QWidget* window, QRect outer, const QRect& available)
{
    // Right and bottom are clamped before left and top, so a frame wider than the area ends flush
    // with the left and top edges: left 1200 and width 400 on an area ending at 1365 moves left to
    // 966.
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    if (outer.topLeft() != window->frameGeometry().topLeft())
        window->move(outer.topLeft());
}

} // namespace ScreenFit
