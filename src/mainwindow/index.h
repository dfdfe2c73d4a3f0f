#pragma once

#include <QMainWindow>

class ReopenListener;

class Index : public QMainWindow
{
    Q_OBJECT
public:
    explicit Index(QWidget* parent = nullptr);
    ~Index() override;

    // Starts listening for second starts of the program.
    void reopenCheck();

signals:
    void signal_reopenApp();

private slots:
    void slot_reopenApp();

private:
    ReopenListener* m_reopenListener = nullptr;
};
