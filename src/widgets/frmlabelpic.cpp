#include "frmlabelpic.h"

#include <QPixmap>

frmLabelPic::frmLabelPic(QWidget* parent) : QLabel(parent), m_maxW(0)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // A label's size hint is its pixmap's size. Scaled to the label, the
    // pixmap would raise the hint, the layout would widen the label, and the
    // next scaling would raise it again: the hint is ignored instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

frmLabelPic::~frmLabelPic() = default;

void frmLabelPic::setPicPath(const QString& _path)
{
    m_picPath = _path;
    updatePic();
}

void frmLabelPic::overlying(const QString& _path, int _maxW)
{
    overlyingPath = _path;
    m_maxW = _maxW;
    updatePic();
}

void frmLabelPic::updatePic()
{
    if (m_picPath.isEmpty())
        return;
    const QPixmap picture(m_picPath);
    const QPixmap scaled = picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(scaled);
    emit signalPicSizeChange(size(), scaled.size());
}

void frmLabelPic::resizeEvent(QResizeEvent*)
{
    updatePic();
}
