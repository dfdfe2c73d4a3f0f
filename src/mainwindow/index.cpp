#include "index.h"

#include "singleinstance.h"

#include <QDebug>

#include <cstdio>

Index::Index(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("vetchemdesk"));
    reopenCheck();
    connect(this, &Index::signal_reopenApp, this, &Index::slot_reopenApp);
    setWindowState(windowState() | Qt::WindowMaximized);
}

Index::~Index() = default;

void Index::reopenCheck()
{
    m_reopenListener = new ReopenListener(this);
    if (!m_reopenListener->listen()) {
        // The program works on; later second starts end with their own error.
        std::fputs("无法创建事件对象\n", stderr);
        return;
    }
    connect(m_reopenListener, &ReopenListener::activated, this, &Index::signal_reopenApp);
}

void Index::slot_reopenApp()
{
    qDebug("reopen requested by a second start");
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) {
        showMaximized();
    } else if (state & Qt::WindowMaximized) {
        showMinimized();
        showMaximized();
    } else {
        showMinimized();
        showNormal();
    }
}
