#pragma once

#include "document/solechange.h"
#include "model/canvas.h"
#include "platform/wallpaper.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;

namespace pictavo {

class CThumbList;

namespace ribbon {
class RibbonBar;
}

// The view: holds the canvas and keeps it centred with the page's aspect.
class CPictavoView : public QWidget {
  Q_OBJECT

 public:
  explicit CPictavoView(QWidget* parent = nullptr);
  ~CPictavoView() override;

  Canvas& GetCanvas() { return canvas_; }
  // Places the canvas: the largest rectangle of the page's aspect inside 96 % of the view.
  void FitCanvas();
  // "Save as image": asks for a file name and writes the page there.
  void OnButtonSave();
  // "Fill": a photo of `photoList` for every item of the current style.
  void OnButtonSendphoto(const QStringList& photoList);
  void OnButtonShuffle();
  void OnButtonAdd();

  // The wallpaper, the full-screen preview and printing (shell/pictavoview_wallpaper.cpp,
  // shell/pictavoview_print.cpp).
  void OnButtonDeskwall();
  // Writes the wallpaper picture into `folder`, sets it and tells the user how it went.
  void SetWallpaperFromFolder(const QString& folder);
  void OnButtonFull();
  void OnFilePrint();
  void OnFilePrintDirect();
  void OnFilePrintPreview();
  void OnFilePrintSetup();
  // The printer and page settings shared by Print, Quick Print, Print Preview and Print Setup.
  QPrinter& Printer();
  // How the wallpaper is set (tests put fake setters here).
  WallpaperSetter wallpaperSetter;

  // Command routing (shell/pictavoview_commands.cpp): the ribbon whose commands reach the
  // canvas, one command, the enable and check rules, and the ribbon's live preview.
  void SetRibbon(ribbon::RibbonBar* ribbon);
  // The thumbnail list whose photos "Fill" deals.
  void SetThumbList(CThumbList* list);
  void OnCommand(int id);
  void UpdateCommandStates();
  void OnLivePreview(int id, int itemIndex);
  int ReadRibbonNumber(int id);
  void UpdateStatus();
  // The status with `photoCount` as the Classic or Free count.
  void UpdateStatusWithCount(int photoCount);
  void ResetStyleButtons();
  void WriteSizeEdits();

  // The Text category (shell/pictavoview_text.cpp). The first two put a newly selected text's
  // settings into the ribbon.
  void ShowTextSettings(const QString& fontName, int fontSize, int opacity, int shadowX,
                        int shadowY);
  void ShowTextStyleButtons(int bold, int italic, int underline, int strikeout, int alignment);
  // Both, for the canvas's selected text.
  void ShowSelectedTextInRibbon();
  // Runs a text command; false when `id` is none.
  bool OnTextCommand(int id);
  void UpdateTextCommandStates();
  // The font and size lists' live preview; false when `id` is neither.
  bool OnTextLivePreview(int id, int itemIndex);
  // How to put back what a live preview of command `id` changes, as it is now; empty when the
  // command has no preview (shell/pictavoview_preview.cpp).
  std::function<void()> PreviewUndo(int id);

  // The project document (shell/pictavoview_document.cpp). Puts `collage` in the window in
  // place of the one being edited: the page fitted to the view, the ribbon showing its settings.
  void ShowCollage(Collage collage);
  // A new collage as at the start: Grid 4 x 5 with the default settings.
  void StartNewCollage();
  // The ribbon's counts, spacing, page size, margins, border, shadow, colours and style button
  // show the collage's.
  void ShowCollageInRibbon();
  // Selects the Free photo or caption an undone or redone step changed, as a click does.
  void SelectItem(const SoleChange& changed);
  // A number typed without Enter takes effect, each as its own edit; a number left in a
  // disabled edit is dropped.
  void CommitPendingEdits();
  // A command is running, a list shows a live preview or something on the page is being
  // dragged: the collage is in the middle of a change.
  bool IsBusy() const { return commandRunning_ || previewId_ != 0 || canvas_.GestureRunning(); }

  // The most photos of the Classic and Free styles ("Num:").
  static constexpr int kMaxPhotoCount = pictavo::kMaxPhotoCount;

  int transparentChecked = 0;

 Q_SIGNALS:
  // The collage's style name index (0 None .. 5 Heart), page size and photo number changed.
  void CollageStatusChanged(int styleIndex, int width, int height, int photoNumber);
  // A passing note for the status bar, such as how the wallpaper was set.
  void StatusMessage(const QString& text);
  // A command has ended (or was refused): the collage may have changed.
  void CommandFinished();
  // A typed number took effect before a command: the collage may have changed, and that
  // change is an edit of its own.
  void PendingEditCommitted();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString AskExportPath();
  void WriteEdit(int id, int value);
  // One command, without the work every command shares; false when `id` is none.
  bool RunCommand(int id);
  void ShowCountsInRibbon();
  void HighlightStyleButton(int id);
  void OnStyleGrid(int id);
  void OnStyleClassic(int id);
  void OnFreeCount();
  void OnStyleFree();
  void OnShape(int id);
  void OnSpacing(int id);
  void OnPageSizePreset();
  void OnCustomSize(int id);
  void FollowPageSize(QSize oldPage);
  void OnMargin(int id);
  void OnBackgroundImage();
  void OnPattern();
  void OnColor(int id);
  void ApplyColor(int id, QRgb color);
  // The ribbon's element of that command, or null without a ribbon.
  template <class T>
  T* FindInRibbon(int id) const;
  void OnBorderWidth();
  void OnShadowOffset(int id);

  // Prints on `printer` (or into the PDF file it names), telling the user when it failed and
  // what could not be drawn at full resolution.
  void PrintOn(QPrinter& printer, LongWork& work);
  void ShowPrintFailure(const QString& text);

  QPointer<ribbon::RibbonBar> ribbon_;
  QPointer<CThumbList> thumbList_;
  std::unique_ptr<QPrinter> printer_;  // made on first use
  bool commandRunning_ = false;

  // The command whose live preview is showing, and how to put back what it changed when its
  // list or palette closes without a choice; a command that runs keeps what it set.
  int previewId_ = 0;
  std::function<void()> undoPreview_;

  Canvas canvas_;
};

}  // namespace pictavo
