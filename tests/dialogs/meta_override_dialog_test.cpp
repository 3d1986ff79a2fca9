/*
 * Checks the dialog that asks for the album, artist and genre names used when a track has none.
 * Some tests build a MetaOverrideDialog and look at its texts, flags and geometry. The others use
 * RunAndClose, which opens it modally, types into the boxes from a queued timer, closes it and
 * returns the resulting names. There is no cancelling: closing by either way takes over what the
 * boxes hold.
 */
#include "dialogs/meta_override_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace orvane;

namespace {

// The fields go artist, album, genre, but Text1 holds the album and Text2 the artist. The values
// all differ, so a mix-up shows.
const DefaultNames kCurrent{QStringLiteral("Björk"), QStringLiteral("Homogenic"),
                            QStringLiteral("Electronic")};

QLineEdit* Box(QWidget* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Types like a user instead of calling setText, which would not emit textEdited. Select-all and
// Backspace empty the box first, so an empty `text` leaves it empty.
void ReplaceText(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// The two ways to close must give the same names, so the data rows use both.
enum class CloseBy { CloseBox, Escape };

// Opens the dialog modally as the menu does, lets `edit` type into it, closes it.
DefaultNames RunAndClose(const std::function<void(QWidget*)>& edit, CloseBy closeBy) {
    // Queued before the modal call, so it fires when the dialog is open and active. `edit` and
    // `closeBy` are captured by reference and outlive the timer, because the call below returns
    // only after closing.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        edit(dialog);
        if (closeBy == CloseBy::Escape) {
            // A real key press goes to the focused widget first, and a line edit could swallow it.
            // The dialog itself is the target when nothing has focus.
            QWidget* focused = dialog->focusWidget();
            QTest::keyClick(focused ? focused : dialog, Qt::Key_Escape);
        } else {
            dialog->close();
        }
    });
    return RunMetaOverrideDialog(nullptr, kCurrent);
}

}  // namespace

// Lets QTest hold the enum in a data column; it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CloseBy)

class MetaOverrideDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsItsTextsAndCaption() {
        MetaOverrideDialog dialog(kCurrent);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Docomo Orvane"));
        const QList<std::pair<const char*, QString>> labels = {
            {"Label1",
             "If track has no metadata, or it's metadata for some reason can't used, text in "
             "this three fields will replace missed information."},
            {"Label2", "Album title:"},
            {"Label3", "Artist name:"},
            {"Label4", "Genre:"},
        };
        for (const auto& [name, text] : labels) {
            const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label, name);
            // Compared character for character, so a change of wording in the dialog has to be
            // repeated in this table.
            QCOMPARE(label->text(), text);
        }
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QVERIFY2(Box(&dialog, name), name);
            QCOMPARE(Box(&dialog, name)->alignment(), Qt::AlignCenter);
        }
    }

    void isAFixedToolWindow() {
        MetaOverrideDialog dialog(kCurrent);
        // The mask removes the hint bits and leaves the window type, which can then be compared as
        // one value.
        QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        // The hint is made of two bits, and the negated test demands that neither is set.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(dialog.minimumSize(), QSize(312, 114));
        QCOMPARE(dialog.maximumSize(), QSize(312, 114));
        // The box ends at 72 + 233 = 305 of 312 pixels across and at 64 + 19 = 83 of 114 down, so
        // it lies inside the fixed size checked above.
        QCOMPARE(Box(&dialog, "Text2")->geometry(), QRect(72, 64, 233, 19));
    }

    void everyLabelFitsItsPlace() {
        MetaOverrideDialog dialog(kCurrent);
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // As wide as the label but 1000 pixels high, so the wrapped text is limited by width
            // alone and its full height comes back.
            const QRect room(0, 0, label->width(), 1000);
            const QRect needed =
                label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->height(), qPrintable(label->objectName()));
        }
    }

    void boxesStartWithTheCurrentNames() {
        MetaOverrideDialog dialog(kCurrent);
        QCOMPARE(Box(&dialog, "Text1")->text(), kCurrent.album);
        QCOMPARE(Box(&dialog, "Text2")->text(), kCurrent.artist);
        QCOMPARE(Box(&dialog, "Text3")->text(), kCurrent.genre);
    }

    void closingWithoutTypingKeepsTheNames_data() {
        QTest::addColumn<CloseBy>("closeBy");
        QTest::newRow("close box") << CloseBy::CloseBox;
        QTest::newRow("Escape") << CloseBy::Escape;
    }
    void closingWithoutTypingKeepsTheNames() {
        QFETCH(CloseBy, closeBy);
        // The edit function does nothing, so this shows that just opening and closing leaves the
        // names as they were.
        const DefaultNames names = RunAndClose([](QWidget*) {}, closeBy);
        QCOMPARE(names.artist, kCurrent.artist);
        QCOMPARE(names.album, kCurrent.album);
        QCOMPARE(names.genre, kCurrent.genre);
    }

    // What is typed into each box (nothing typed: left as it was) and the names on closing.
    void closingTakesTheTypedNames_data() {
        QTest::addColumn<QStringList>("typed");  // album, artist, genre
        QTest::addColumn<CloseBy>("closeBy");
        QTest::addColumn<QStringList>("names");  // album, artist, genre
        // A default QString is null, which closingTakesTheTypedNames takes as "do not touch this
        // box". An empty string is not null and does clear the box, so the two must not be swapped
        // in the rows.
        const QString same;
        QTest::newRow("artist cleared") << QStringList{same, "", same} << CloseBy::CloseBox
                                        << QStringList{"Homogenic", "Unknown Artist", "Electronic"};
        QTest::newRow("album with spaces around it")
            << QStringList{"  Various  ", same, same} << CloseBy::Escape
            << QStringList{"Various", "Björk", "Electronic"};
        // Spaces count as nothing: each box falls back to its own "Unknown" name.
        QTest::newRow("all three emptied or blank")
            << QStringList{"", "   ", " "} << CloseBy::CloseBox
            << QStringList{"Unknown Album", "Unknown Artist", "Unknown Genre"};
        // Trimming works on the ends alone: " Sigur  Ros " loses its outer spaces and keeps the
        // two in the middle.
        QTest::newRow("inner spaces kept")
            << QStringList{same, " Sigur  Ros ", "Post rock "} << CloseBy::Escape
            << QStringList{"Homogenic", "Sigur  Ros", "Post rock"};
    }
    void closingTakesTheTypedNames() {
        QFETCH(QStringList, typed);
        QFETCH(CloseBy, closeBy);
        QFETCH(QStringList, names);
        const DefaultNames result = RunAndClose(
            [&typed](QWidget* dialog) {
                const char* boxes[] = {"Text1", "Text2", "Text3"};
                for (int i = 0; i < 3; ++i) {
                    // isNull and not isEmpty, since an empty entry still has to be typed to clear
                    // the box.
                    if (!typed[i].isNull()) {
                        ReplaceText(Box(dialog, boxes[i]), typed[i]);
                    }
                }
            },
            closeBy);
        QCOMPARE(result.album, names[0]);
        QCOMPARE(result.artist, names[1]);
        QCOMPARE(result.genre, names[2]);
    }

    void enterDoesNotCloseIt() {
        MetaOverrideDialog dialog(kCurrent);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Return in a line edit would press a dialog's default button if it had one. Here the
        // dialog must stay open.
        QTest::keyClick(Box(&dialog, "Text1"), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(MetaOverrideDialogTest)
#include "meta_override_dialog_test.moc"
