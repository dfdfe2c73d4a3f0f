// The cloud region chooser in every interface language: its box shows each
// region's name whole, whether the dialog opens in the language or the
// language changes while it is open.

#include "currentlanguage.h"
#include "dbresource.h"
#include "testdir.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {

// Empty when the box's text field holds every entry as drawn, else the
// entry and the widths.
QString entryProblem(QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    // The label is drawn a pixel in from each side of the field.
    const int room
        = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
    const QFontMetrics metrics(box->font());
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        if (metrics.horizontalAdvance(text) > room)
            return QStringLiteral("\"%1\" needs %2 of %3 pixels")
                .arg(text)
                .arg(metrics.horizontalAdvance(text))
                .arg(room);
    }
    return QString();
}

} // namespace

class TestRegionBox : public QObject
{
    Q_OBJECT

private slots:
    void entriesShowWhole_data();
    void entriesShowWhole();
};

void TestRegionBox::entriesShowWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language :
        {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"})
        QTest::newRow(language) << language;
}

void TestRegionBox::entriesShowWhole()
{
    QFETCH(QString, language);
    TestDir dir;
    {
        CurrentLanguage::setLanguage(language);
        dbresource dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* box = dialog.findChild<QComboBox*>("comboBox");
        QVERIFY(box->itemText(1) != QStringLiteral("海外") || language == QStringLiteral("Chinese"));
        const QString problem = entryProblem(box);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    {
        CurrentLanguage::setLanguage(QStringLiteral("Chinese"));
        dbresource dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CurrentLanguage::setLanguage(language);
        QCoreApplication::processEvents();
        const QString problem = entryProblem(dialog.findChild<QComboBox*>("comboBox"));
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("after a change: ") + problem));
    }
    CurrentLanguage::setLanguage(QStringLiteral("Chinese"));
}

QTEST_MAIN(TestRegionBox)
#include "tst_regionbox.moc"
