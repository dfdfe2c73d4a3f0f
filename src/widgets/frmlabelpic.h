#pragma once

#include <QLabel>

// A label that shows a picture file scaled to its own size (aspect ratio
// kept) and reports both sizes on every update. Its size hint does not follow
// the picture, so inside a layout it takes the room it is given and never
// pushes the layout wider or taller.
class frmLabelPic : public QLabel
{
    Q_OBJECT

public:
    explicit frmLabelPic(QWidget* parent = nullptr);
    ~frmLabelPic() override;

    void setPicPath(const QString& _path);
    // Stores an overlay picture and its maximum width; only the main picture
    // is drawn.
    void overlying(const QString& _path, int _maxW);
    void updatePic();

signals:
    void signalPicSizeChange(QSize _label, QSize _pic);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_picPath;
    QString overlyingPath;
    int m_maxW;
};
