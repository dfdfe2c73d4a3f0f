/*
 * Keeps one loading overlay per process. instance() builds it on its first call, and the
 * destructor clears the shared pointer only when the overlay being destroyed is that instance, so
 * a later call builds a new one. The animation is made on the first show, started at every show
 * and stopped at every hide.
 */
#include "dlgloading.h"
#include "ui_dlgloading.h"

#include <QMovie>

dlgLoading* dlgLoading::m_pinstance = nullptr;

dlgLoading* dlgLoading::instance()
{
    if (!m_pinstance)
        m_pinstance = new dlgLoading();
    return m_pinstance;
}

dlgLoading::dlgLoading(QWidget* parent) : QWidget(parent), ui(new Ui::dlgLoading), m_pgif(nullptr)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::ApplicationModal);
}

dlgLoading::~dlgLoading()
{
    if (m_pinstance == this)
        m_pinstance = nullptr;
    delete ui;
}

void dlgLoading::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void dlgLoading::showEvent(QShowEvent* event)
{
    if (!m_pgif) {
        // Parented to the overlay, the movie is deleted with it, and later shows reuse it.
        m_pgif = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
        ui->label_loading->setMovie(m_pgif);
        ui->label_loading->setScaledContents(true);
        ui->label_loading->adjustSize();
    }
    // Every show plays again what the last hide stopped.
    m_pgif->start();
    QWidget::showEvent(event);
}

void dlgLoading::hideEvent(QHideEvent* event)
{
    if (m_pgif)
        m_pgif->stop();
    QWidget::hideEvent(event);
}
