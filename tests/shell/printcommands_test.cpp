/*
 * Tests the print commands reached through OnCommand: quick print, the print dialog, print
 * preview, page setup and the full-screen preview window. Output goes to PDF files in a temporary
 * folder, and PdfPageCount reads those files back to count their pages. ModalAnswers catches each
 * modal dialog the command opens, records its name and answers it with the given callback, so each
 * test can check which dialogs appeared and in what order.
 */
#include "render/fulldlg.h"
#include "shell/commandids.h"
#include "shell/pictavoview.h"
#include "support/modalanswers.h"
#include "support/testregistry.h"

#include <QFile>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using testsupport::CloseDialog;
using testsupport::ModalAnswers;

namespace {

// The number of pages of a PDF file written by Qt, or -1 when it is not one.
int PdfPageCount(const QString& path) {
  // Returns -1 both when the file cannot be opened, for example when printing never wrote it, and
  // when it does not start with the PDF header.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray data = file.readAll();
  if (!data.startsWith("%PDF")) return -1;
  // Counts "/Type /Page" entries with any spacing. The next character must not be "s", so the
  // "/Type /Pages" tree node is left out: a one-page file with one /Pages node and one /Page
  // object counts as 1.
  return static_cast<int>(
      QString::fromLatin1(data).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

}  // namespace

// The print commands and the full-screen preview from the editor.
class PrintCommandsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  // init runs before every test. The folder is made once for the test object and shared, so each
  // test writes a file with its own name.
  void init() { QVERIFY(dir_.isValid()); }

  // A double click in the grey area at (2, 2) must open the preview, also when the collage style
  // is None. A double click at the centre of the page must not open it.
  void doubleClickBesideThePageOpensThePreview_data() {
    QTest::addColumn<bool>("onCanvas");
    QTest::addColumn<bool>("noStyle");
    QTest::addColumn<bool>("opened");
    QTest::newRow("grey area") << false << false << true;
    QTest::newRow("grey area, whatever the ribbon shows") << false << true << true;
    QTest::newRow("the page itself") << true << false << false;
  }

  void doubleClickBesideThePageOpensThePreview() {
    QFETCH(bool, onCanvas);
    QFETCH(bool, noStyle);
    QFETCH(bool, opened);
    CPictavoView view;
    // The view is shown but kept off the screen, so geometry and mouse events work without a
    // window appearing.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(400, 300);
    view.show();
    if (noStyle) view.GetCanvas().collage.style = CollageStyle::None;
    const QPoint where = onCanvas ? view.GetCanvas().geometry().center() : QPoint(2, 2);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, where);
    auto* preview = view.findChild<CFullDlg*>();
    QCOMPARE(preview != nullptr, opened);
    if (preview) {
      // The preview must point at the view's own canvas, not at a copy of it.
      QCOMPARE(preview->canvas.data(), &view.GetCanvas());
      QVERIFY(preview->isVisible());
      preview->close();
    }
  }

  void quickPrintPrintsOnePage() {
    CPictavoView view;
    view.resize(400, 300);
    const QString pdf = dir_.filePath(QStringLiteral("quick.pdf"));
    view.Printer().setOutputFormat(QPrinter::PdfFormat);
    view.Printer().setOutputFileName(pdf);
    // Quick print opens no dialog here. No ModalAnswers is installed, and the file must hold
    // exactly one page.
    view.OnCommand(ID_FILE_PRINT_DIRECT);
    QCOMPARE(PdfPageCount(pdf), 1);
  }

  void quickPrintWithoutAPrinterSaysSo() {
    CPictavoView view;
    view.Printer().setOutputFormat(QPrinter::PdfFormat);
    // An empty output file name means there is nowhere to print. The test expects exactly one
    // dialog, named noPrinter, which CloseDialog dismisses.
    view.Printer().setOutputFileName(QString());
    ModalAnswers answer(CloseDialog);
    view.OnCommand(ID_FILE_PRINT_DIRECT);
    QCOMPARE(answer.names, QStringList({QStringLiteral("noPrinter")}));
  }

  void printToAFileThatCannotBeWrittenSaysSo() {
    CPictavoView view;
    view.resize(400, 300);
    view.Printer().setOutputFormat(QPrinter::PdfFormat);
    // The subfolder "missing" is never created, so writing fails. The message box must name that
    // cause, and the test prints the message if the check fails.
    view.Printer().setOutputFileName(dir_.filePath(QStringLiteral("missing/out.pdf")));
    QString text;
    ModalAnswers answer([&text](QWidget* dialog) {
      text = qobject_cast<QMessageBox*>(dialog)->text();
      dialog->close();
    });
    view.OnCommand(ID_FILE_PRINT_DIRECT);
    QCOMPARE(answer.names, QStringList({QStringLiteral("printFailure")}));
    QVERIFY2(text.contains(QStringLiteral("does not exist")), qPrintable(text));
  }

  void printDialogPrintsWhatItWasGiven() {
    CPictavoView view;
    view.resize(400, 300);
    const QString pdf = dir_.filePath(QStringLiteral("printed.pdf"));
    view.Printer().setOutputFormat(QPrinter::PdfFormat);
    view.Printer().setOutputFileName(pdf);
    // Accepting the print dialog must print one page to the PDF file set on the printer before the
    // command ran.
    ModalAnswers answer([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
    view.OnCommand(ID_FILE_PRINT);
    QCOMPARE(answer.names, QStringList({QStringLiteral("printDialog")}));
    QCOMPARE(PdfPageCount(pdf), 1);
  }

  void printPreviewShowsThePage() {
    CPictavoView view;
    view.resize(400, 300);
    int pages = 0;
    ModalAnswers answer([&pages](QWidget* dialog) {
      // The page count is read from the preview widget inside the dialog before it is closed. If
      // no preview widget is found, pages stays 0 and the check fails.
      if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) pages = preview->pageCount();
      dialog->close();
    });
    view.OnCommand(ID_FILE_PRINT_PREVIEW);
    QCOMPARE(answer.names, QStringList({QStringLiteral("printPreview")}));
    QCOMPARE(pages, 1);
  }

  void printSetupShowsThePageSetup() {
    CPictavoView view;
    ModalAnswers answer(CloseDialog);
    view.OnCommand(ID_FILE_PRINT_SETUP);
    QCOMPARE(answer.names, QStringList({QStringLiteral("printSetup")}));
  }

  // The full-screen preview is a child of the view, so findChild reaches it, yet it must be its
  // own visible top-level window.
  void previewCommandOpensTheFullScreenWindow() {
    CPictavoView view;
    view.OnCommand(ID_BUTTON_FULL);
    auto* preview = view.findChild<CFullDlg*>();
    QVERIFY(preview);
    QVERIFY(preview->isWindow() && preview->isVisible());
    preview->close();
  }
};

PICTAVO_TEST(PrintCommandsTest);
#include "printcommands_test.moc"
