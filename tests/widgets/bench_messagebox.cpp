// Prints how long a message box takes from being asked until it is answered
// (the text's layout, the box's placement, the first paint), for texts of
// megabytes with and without places to break a line.
//
//     bench_messagebox            all cases
//     bench_messagebox 1          the first case only
//     bench_messagebox 2 500      the second case, its text 500 KB long
#include "mymessagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QString words(int size)
{
    QString text;
    text.reserve(size + 64);
    while (text.size() < size)
        text += QStringLiteral("Improved the report layout for clinics printing on paper. ");
    text.truncate(size);
    return text;
}

// Milliseconds from the call until the box, once shown, is answered.
qint64 timeBox(const std::function<int()>& ask)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (auto* box = qobject_cast<MyMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            box->findChild<QPushButton*>(QStringLiteral("pButtonOk"))->click();
        }
    });
    poll.start(0);
    QElapsedTimer t;
    t.start();
    ask();
    return t.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int only = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    const int kb = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    const int mb = kb > 0 ? kb * 1024 : 5 * 1024 * 1024;
    struct Case
    {
        const char* name;
        QString text;
        bool question;
    };
    const QList<Case> cases {
        {"release note, 100 KB without a space", QString(100 * 1024, QLatin1Char('x')), true},
        {"release note, 5 MB without a space", QString(mb, QLatin1Char('x')), true},
        {"release note, 5 MB of words", words(mb), true},
        {"release note, 5 MB of 500-character words", [mb] {
             QString t;
             while (t.size() < mb)
                 t += QString(500, QLatin1Char('x')) + QLatin1Char(' ');
             return t;
         }(),
            true},
        {"release note, 5 MB of Chinese", QString(mb, QChar(0x72AC)), true},
        {"message, 5 MB without a space", QString(mb, QLatin1Char('x')), false},
        {"message, 5 MB of words", words(mb), false},
        {"message, 5 MB of Chinese", QString(mb, QChar(0x72AC)), false},
    };
    for (int i = 0; i < cases.size(); ++i) {
        if (only && only != i + 1)
            continue;
        const Case& c = cases[i];
        const qint64 ms = timeBox([&c] {
            return c.question
                ? MyMessageBox::showLongQuestion(nullptr, QStringLiteral("检查更新"), c.text, QStringLiteral("去下载"),
                    QStringLiteral("不更新"))
                : MyMessageBox::showMyMessageBox(
                    nullptr, QStringLiteral("错误"), c.text, MESSAGE_WARNNING, BUTTON_OK_AND_CANCEL, true);
        });
        std::printf("%-45s %8lld ms\n", c.name, static_cast<long long>(ms));
        std::fflush(stdout);
    }
    return 0;
}
