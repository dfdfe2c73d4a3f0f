#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Keeps windows inside the screen they show on: forms drawn for large
// screens must still show whole on the 1366 x 768 screens of many clinics.
namespace ScreenFit {

// The available area of the screen a window shows on: the screen of its
// parent, of itself, or the primary one.
QRect availableFor(const QWidget* window);

// The space the window manager's frame takes around a window: measured once
// the window is shown, an allowance for a title bar before.
QSize frameAllowance(const QWidget* window);

// Shrinks a top-level window whose frame would be larger than the available
// area, keeping its size otherwise; once shown it is moved inside as well.
void shrinkToScreen(QWidget* window);

// Moves a shown window to outer (a frame geometry) pushed inside available.
void moveInside(QWidget* window, QRect outer, const QRect& available);

} // namespace ScreenFit
