/*
 * Each test walks viewRegistrations in order and compares it with the text built from it: the tag
 * list, the help and man page lists, and the package description. It also compares it with the
 * README's hand-written tag sentence, checking count, spelling and order.
 */
#include "document/viewlists.h"
#include "document/viewregistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The lists of views made from the registrations name every view once, in order; the lists
// that stay hand-kept (the README's tags) match them, so a new view cannot be forgotten there.
class ViewListsTest : public QObject {
    Q_OBJECT

    static QStringList tags() {
        // Tags in registration order, each built from its bytes and size, so the QString holds
        // exactly the tag's characters.
        QStringList t;
        for (const ViewRegistration& v : viewRegistrations())
            t << QString::fromLatin1(v.tag.data(), static_cast<qsizetype>(v.tag.size()));
        return t;
    }

  private slots:
    // Each tag must be four bytes long and unique, and must have a command. Its caption must hold
    // exactly one & (Qt's mark for the menu mnemonic), and its four texts must be nonempty. The
    // action text names the view that failed.
    void registrationsAreWhole() {
        QSet<QString> seen;
        for (const ViewRegistration& v : viewRegistrations()) {
            const QString tag = QString::fromLatin1(v.tag.data(), 4);
            QCOMPARE(v.tag.size(), std::size_t{4});
            QVERIFY2(!seen.contains(tag), v.action);
            seen << tag;
            QVERIFY2(v.command, v.action);
            QVERIFY2(QString::fromUtf8(v.caption).count(QLatin1Char('&')) == 1, v.action);
            for (const char* text : {v.summary, v.english, v.helpHeading, v.helpText})
                QVERIFY2(text && *text, v.action);
        }
    }

    void generatedListsNameEveryView() {
        const QStringList t = tags();
        QCOMPARE(QString::fromStdString(tagList()), t.join(QLatin1Char(' ')));
        const QStringList help =
            QString::fromStdString(helpViewList()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(help.size(), t.size());
        const QString man = QString::fromStdString(manViewList());
        for (qsizetype k = 0; k < t.size(); ++k) {
            // A help line starts with two spaces, the tag and two more spaces, so a tag cannot
            // match a line that only begins with it.
            QVERIFY2(help[k].startsWith("  " + t[k] + "  "), qPrintable(help[k]));
            QVERIFY2(man.contains(".B " + t[k] + "\n"), qPrintable(t[k]));
        }
        // The package description names each view in the order of the menus.
        const QString package = QString::fromStdString(packageDescription()).simplified();
        // Searching on from the last match makes the English names appear in registration order.
        // indexOf returns -1 for a missing name, which fails found >= at.
        qsizetype at = 0;
        for (const ViewRegistration& v : viewRegistrations()) {
            const qsizetype found = package.indexOf(QString::fromUtf8(v.english), at);
            QVERIFY2(found >= at, v.english);
            at = found;
        }
        // The check runs on the unsimplified text, so each real line of the description must be at
        // most 72 characters.
        for (const QString& line : QString::fromStdString(packageDescription()).split('\n'))
            QVERIFY2(line.size() <= 72, qPrintable(line));
    }

    // The README names the tags of the report mode by hand.
    void readmeNamesTheRegisteredTags() {
        QFile readme(qEnvironmentVariable("STRUKTON_SOURCE") + "/README.md");
        QVERIFY2(readme.open(QIODevice::ReadOnly), "set STRUKTON_SOURCE to the source tree");
        // simplified() folds line breaks and runs of spaces, so the README may wrap its sentence
        // anywhere and the pattern still matches.
        const QString text = QString::fromUtf8(readme.readAll()).simplified();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("`VIEW` is a view's tag \\(`([a-z ]+)`")).match(text);
        QVERIFY2(m.hasMatch(), "the README's list of tags");
        QCOMPARE(m.captured(1), tags().join(QLatin1Char(' ')));
    }
};

QTEST_GUILESS_MAIN(ViewListsTest)
#include "viewlists_test.moc"
