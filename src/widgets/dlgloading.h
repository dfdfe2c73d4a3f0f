#pragma once

#include <QWidget>

class QMovie;

namespace Ui {
class dlgLoading;
}

// The process's one loading overlay: frameless, on top, translucent and
// application-modal; plays ":/images/loading.gif" while shown.
class dlgLoading : public QWidget
{
    Q_OBJECT

public:
    static dlgLoading* instance();
    ~dlgLoading() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    explicit dlgLoading(QWidget* parent = nullptr);

    Ui::dlgLoading* ui;
    static dlgLoading* m_pinstance;
    QMovie* m_pgif;
};
