/*
 * Checks how PrintableName escapes control and direction characters in names, and how
 * CountUndecodableNames counts a folder's entries whose names are raw bytes.
 */
#include "platform/printablename.h"
#include "platform/undecodablenames.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

// Names in messages and names that are not text.
class FileNameTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void printableName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("printed");
    QTest::newRow("plain") << "Urlaub 2024/été.jpg" << "Urlaub 2024/été.jpg";
    QTest::newRow("line break") << "a\nb.jpg" << "a\\nb.jpg";
    QTest::newRow("tab and return") << "a\tb\r.jpg" << "a\\tb\\r.jpg";
    QTest::newRow("terminal escape") << "\x1b[2Jx.jpg" << "\\x1b[2Jx.jpg";
    QTest::newRow("delete and C1") << QString("a\x7f") + QChar(0x9b) << "a\\x7f\\x9b";
    QTest::newRow("direction override") << QString(QChar(0x202E)) + "gpj.exe"
                                        << "\\u202egpj.exe";
  }
  void printableName() {
    QFETCH(QString, name);
    QFETCH(QString, printed);
    QCOMPARE(pictavo::PrintableName(name), printed);
  }

  void countsNamesThatAreNotUtf8() {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // Qt cannot name the files whose names are not UTF-8, so they are removed here.
    const QByteArray names[] = {"good.png", "bad\xff.png", "latin1-\xe9t\xe9.jpg",
                                "\xc3\xa9t\xc3\xa9.jpg"};
    for (const QByteArray& name : names) {
      // The files are made with POSIX open on raw byte names because QFile works with QString
      // names.
      const int fd = ::open((folder + '/' + name).constData(), O_CREAT | O_WRONLY, 0644);
      QVERIFY(fd >= 0);
      ::close(fd);
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Of the four files and the folder sub, two entries are expected to count, and a folder that
    // does not exist counts 0 instead of failing.
    QCOMPARE(pictavo::CountUndecodableNames(dir.path()), 2);
    QCOMPARE(pictavo::CountUndecodableNames(dir.filePath(QStringLiteral("missing"))), 0);
    for (const QByteArray& name : names) ::unlink((folder + '/' + name).constData());
  }
};

PICTAVO_TEST(FileNameTest);

#include "filename_test.moc"
