// SPDX-License-Identifier: MIT
// Qt's own texts in the desktop's language, the program's own unchanged, and the layout
// left to right in every language. Run once a language (LC_ALL from the test's set-up).
#include "Dialogs.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

bool HasChinese(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han)
            return true;
    return false;
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnDroppedSetUp(); }

    // The right-click menu of a text box speaks the desktop's language.
    void contextMenuInTheDesktopsLanguage()
    {
        Windows windows;
        QMenu *menu = ContextMenu(Form1->Edit1);
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        menu->close();
        QVERIFY(!texts.isEmpty());
        const bool chinese = QLocale().language() == QLocale::Chinese;
        for (const QString &text : texts)
            QVERIFY2(HasChinese(text) == chinese, qPrintable(texts.join(QLatin1Char('|'))));
    }

    // Whatever the language, the message box's one button reads "OK" and the program's own
    // texts stand as they are.
    void programsOwnTextsStay()
    {
        Windows windows;
        QCOMPARE(Form1->Button2->text(), QStringLiteral("关于 ' ' '"));
        ModalBoxes boxes;
        platform::ShowMessage(QStringLiteral("请输入色环电阻对应的颜色值"));
        QCOMPARE(boxes.seen.size(), 1u);
        QCOMPARE(boxes.seen[0].buttons, QStringList{"OK"});
        QCOMPARE(boxes.seen[0].title, ProgramTitle);
    }

    // Left to right, so that each list shows its colour's name at its left, where the box
    // has room for it.
    void layoutStaysLeftToRight()
    {
        Windows windows;
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Form1->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Form1->ComboBox1->layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
