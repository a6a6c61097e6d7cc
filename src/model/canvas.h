#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "document/collage.h"
#include "model/collagestyle.h"
#include "model/geometry.h"
#include "model/imgrect.h"
#include "model/mulitrect.h"
#include "render/imagefilewriter.h"
#include "render/longwork.h"
#include "render/outputshortfalls.h"
#include "render/photolayer.h"
#include "text/textpanel.h"

namespace pictavo {

class AjText;
class CAdjust;
class CAdjustFreePic;
class CSelectDlg;
class CSplitAdjust;
class OutputPass;

// How "Move to Front" and its siblings move the selected Free photo in the stack.
enum class StackOperation : int { ToTop = 1, OneUp = 2, OneDown = 3, ToBottom = 4 };

// Where the output pass draws the photos' shadows: each just before its photo, so it falls on
// the photos below, or all before the first photo, so none falls on a neighbour (Classic print).
enum class ShadowOrder : int { EachBeforeItsPhoto, AllFirst };

// How showing the frame overlay sets its highlight-only mode: off, on, or left as it is.
enum class HighlightMode : int { Off, On, Keep };

// A random square frame of the Free layout and its tilt.
struct FreeFrame {
  int x = 0;
  int y = 0;
  double side = 0;
  int angle = 0;
};

// A photo carried from the style being left to the style being entered.
struct SavedPhoto {
  QString path;
  SharedImage image;
  int imageWidth = 0;
  int imageHeight = 0;
};

// The window on which the collage is edited: it owns the collage, and keeps the overlays, the
// caches and the pointer state. Item geometry is in pixels of this window; outputs scale it to
// the page size. Its member functions live in the folder of the subsystem they belong to
// (model/, render/, ...).
class Canvas : public QWidget {
  Q_OBJECT

 public:
  explicit Canvas(QWidget* parent = nullptr);
  ~Canvas() override;

  // Page and decoration (model/canvas_page.cpp).
  QSize GetPageSize() const;
  int GetPhotoCount() const;
  bool IsSupportedImage(const QString& path) const;
  void SetBackgroundColor(QRgb color);
  void SetBackgroundImage(const QString& path, bool tiled);
  void SetBorder(int width, QRgb color);
  void SetShadow(int offsetX, int offsetY, QRgb color);
  void ApplyBorderOn();
  void ApplyShadowOn();

  // Layouts (model/canvas_grid.cpp) and style switching (model/canvas_style.cpp).
  void LayoutGrid(LayoutMode mode);
  // Lays the current style out again for a new area, margin or spacing.
  void RelayoutCurrentStyle();
  // Leave the current style and build Classic or Free with `count` items, as their buttons do.
  void EnterClassic(int count);
  void EnterFree(int count);
  void LeaveStyle(CollageStyle oldStyle);
  void RestoreCarriedPhotos(CollageStyle newStyle);
  PhotoList& PhotosOf(CollageStyle of);
  PhotoList& CurrentPhotos() { return PhotosOf(collage.style); }
  const PhotoList& CurrentPhotos() const {
    return const_cast<Canvas*>(this)->PhotosOf(collage.style);
  }

  // Classic layout (model/canvas_classic.cpp) and its cell operations
  // (model/canvas_classiccells.cpp).
  void LayoutClassic(LayoutMode mode);
  void BuildSplitTree(CMulitRect* node, int count);
  int CompactSplitNodes();
  void SplitCell(QPoint point, int orientation);
  void MergeCell(QPoint point);
  void RemoveClassicPhoto(int index);
  // "Shuffle" in the Classic style: the same cells on a new random mosaic; when no new mosaic
  // can show every photo, the page stays as it is.
  void ShuffleClassic();

  // Free layout and shapes (model/canvas_free.cpp, model/canvas_freeshapes.cpp).
  void LayoutFree(LayoutMode mode);
  FreeFrame RandomFreeFrame() const;
  void ScatterFree();
  void RescaleFree();
  void ArrangeCircle();
  void PlaceRing(int firstItem, int ring, int count);
  void ArrangeHeart();
  void DistributeHeartCircle(int circle, int firstItem, int count);
  void PlaceHeartRing(int ring, int firstItem, int count, int circle);
  FloatRect HeartSlot(int circle, double radius, double angle) const;
  void PlaceHeartTip(int firstItem, int count);

  // Stacking order of the Free photos and the Grid's shuffle (model/canvas_stack.cpp).
  void ChangeStackOrder(StackOperation operation);
  void ShuffleGrid();
  // "Delete" (model/canvas_delete.cpp): removes the selected Free photo.
  void DeleteSelectedPhoto();

  // Photo assignment (model/canvas_drop.cpp).
  void OnPhotosDropped(const QString& text, int replaceWhenFull);
  // Puts one photo into the drop target, replacing its photo.
  void DropOnePhoto(const QString& path);
  // Puts photos into the empty items in order; when none is empty and replaceWhenFull is set,
  // the first photo replaces the one of the drop target.
  void DropPhotoList(const QStringList& paths, int replaceWhenFull);
  // "Fill" (model/canvas_fill.cpp): the photo each item gets, drawn from `paths`, and the whole
  // command done at once (the editor places the photos as they are decoded instead).
  QStringList DealFillPhotos(QStringList paths);
  void FillPhotos(const QStringList& paths);

  // Rendering (render/canvas_paint.cpp, render/canvas_output.cpp).
  void PaintScreen(QPainter& painter);
  void DrawScreenBackground(QPainter& painter);
  void DrawPhotos(QPainter& painter);
  void DrawTexts(QPainter& painter);
  void BuildPhotoDragCache();
  void BuildTextDragCache();
  // Draws the photos and captions of an output from a pass started before the caller drew the
  // page's background, so that the photos decode meanwhile.
  void DrawOutputPass(OutputPass& pass, QPainter& painter, int originX, int originY,
                      const QRect& textClip, LongWork& work = WaitInPlace(),
                      ShadowOrder shadows = ShadowOrder::EachBeforeItsPhoto);
  void OnRefitAll();

  // Text items (text/canvas_texts.cpp, text/canvas_textcommands.cpp).
  TextList& TextsOf(CollageStyle of);
  TextList& CurrentTexts() { return TextsOf(collage.style); }
  const TextList& CurrentTexts() const { return const_cast<Canvas*>(this)->TextsOf(collage.style); }
  // Selects the topmost text of the current style under the point, or none.
  void HitTestText(int x, int y);
  // Page pixels per window pixel, the scale texts are set in; 1 before the window has a size.
  PageScale TextScale() const;
  // The page's pixel size changed: every caption of every style scales its font with it, as
  // far as its box allows, so it keeps its place and proportion on the page.
  void ScaleTextsToPage(QSize oldPage, QSize newPage);
  // Moves and stretches the current style's texts from one layout area to another; an area
  // without width or height leaves them where they are.
  void RescaleTexts(const EdgeRect& oldArea, const EdgeRect& newArea);
  // "Add Text": asks for the text and appends it to the current style.
  void AddText();
  // Appends a text with the default look, trimmed and measured; returns it.
  CTextPanel* AppendText(const QString& text);
  // Asks for a new string for the selected text; returns whether it was changed.
  bool EditSelectedText();
  void DeleteSelectedText();
  void ShowTextOverlay();
  void HideTextOverlay();
  void SetTextFont(const QString& name);
  void SetTextSize(int size);
  void SetTextColor(QRgb color);
  void SetTextBackColor(QRgb color);
  void SetTextShadowColor(QRgb color);
  // Puts back the look `text` had before a live preview, when it is still the selected text.
  void RestoreTextLook(const CTextPanel* text, const CTextPanel::Look& look);
  // After a change of the selected text's font, size, style or shadow offset: measure it
  // again, repaint and let the overlay follow the new box.
  void ApplyTextLayoutChange();
  void ApplyTextBackgroundOn();
  void ApplyTextShadowOn();

  // Export (render/canvas_export.cpp). Failures are returned, and also shown unless quiet.
  ImageWriteResult SaveAsImage(const QString& path, const QString& format, int quiet,
                               LongWork& work = WaitInPlace());
  ImageWriteResult RenderToFile(LongWork& work = WaitInPlace());
  // The whole page at its output size; null when it is too large to be held in memory.
  QImage RenderPage(LongWork& work = WaitInPlace());
  void DrawExportBackground(QPainter& painter, int pageWidth, int pageHeight);
  // The background picture stretched into `target`, read from its file at that size.
  void DrawBackgroundPicture(QPainter& painter, const QRect& target);
  // Tells the person, in one message titled `title`, what the last output could not draw
  // from the files at full resolution; nothing when it drew everything.
  void ShowOutputShortfalls(const QString& title);

  // Pointer interaction and the overlays (interaction/).
  // The index of the topmost photo of the current style under `point`, or -1.
  int HitTestPhoto(QPoint point) const;
  // A photo, caption, handle or split line is being dragged.
  bool GestureRunning() const;
  // Hides the placement, frame, text and selection overlays and detaches their items.
  void HideOverlays();
  // Hides those overlays and selects no photo and no text.
  void ClearSelection();
  void ShowSelection(CImgRect* cell);
  void ShowPhotoOverlay(CImgRect* item, HighlightMode mode);
  void ShowPlacementOverlay(CImgRect* item);
  // Outlines the photo at `index` of the current style while photos are dragged over the
  // page; -1 hides the outline.
  void ShowDropHighlight(int index);
  // Drags the selected photo of `list` to exchange it with the one it is dropped on
  // (library/canvas_photodrag.cpp); returns when the drag has ended.
  void StartPhotoDrag(PhotoList& list);
  // Hides the Classic split-line overlay (on a resize or a change of style).
  void HideSplitOverlay();
  // Repaints `area` with the room the shadows take around it (message 3104).
  void OnRepaintRect(QRect area);
  // Whether `item` is one of the current style's photos, `node` one of the split nodes: an
  // overlay touches its item only while this holds.
  bool HoldsPhoto(const CImgRect* item) const;
  bool HoldsSplitNode(const CMulitRect* node) const;

  // Pointer state.
  int photoPressed = 0;
  int lastMouseX = 0;
  int lastMouseY = 0;
  // Where the left button went down on a photo or text, so that Escape can put it back.
  QPoint pressPoint;
  // What the latest edit on the page is called, for Undo's tooltip ("Undo Move Photo"); the
  // next look at the collage takes it.
  QString stepName;
  // The latest edit continues the one before it (an arrow-key nudge): both make one step.
  bool stepContinues = false;

  // The collage being edited.
  Collage collage;
  // Replaces the collage being edited (model/canvas_collage.cpp): the selection, the overlays
  // and the carried photos go; every photo item gets its reduced image, keeping its crop, or
  // stays a placeholder when its file is missing; a collage measured in a window of another
  // size is laid out in this one.
  void SetCollage(Collage newCollage);

  // The photos carried from the style being left to the one being entered.
  std::vector<SavedPhoto> carryList;
  // Selection and drop state.
  int selectedIndex = -1;
  int dragOverState = 0;
  int dropTargetIndex = -1;

  // Render state.
  QImage backgroundBitmap;
  int photoDragCache = 0;
  QImage belowCache;
  QImage aboveCache;
  int textDragCache = 0;
  int refitPending = 0;

  // Export state.
  QString exportPath;
  QString exportFormat;
  // What the last export or print drew from less than the files at full resolution.
  OutputShortfalls outputShortfalls;

  // The overlay of the selected text; a child of this window, made on first use.
  AjText* textOverlay = nullptr;
  CTextPanel* selectedText = nullptr;
  int textDragging = 0;
  QStringList imageExtensions;

  // The overlays, each created on first use and owned as a child widget.
  CSelectDlg* selectDlg = nullptr;
  CAdjust* adjust = nullptr;
  CAdjustFreePic* adjustFreePic = nullptr;
  CSplitAdjust* splitAdjust = nullptr;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SwitchToGridOnCreation();
  void TellViewCellsChanged(bool added, bool removed);
  EdgeRect ContentArea() const;
  void RebuildFreeCaches();
  void Repaint();
  void DrawTiledBackground(QPainter& painter);
  void DrawDragCacheBackground(QPainter& painter);
  void DrawItemLayers(QPainter& painter, const CImgRect& item,
                      const PhotoDrawContext& context) const;
  PhotoLayerLook ScreenPhotoLook() const;
  // While the window's size is changing: the page from the last photo layer, stretched.
  void PaintResizing(QPainter& painter);

  // The tiled background at window size and what it was made from.
  QImage tiledBackground_;
  QString tiledBackgroundPath_;
  QSize tiledBackgroundPage_;
  // The photos as the screen shows them, kept between paints.
  PhotoLayer photoLayer_;
  // Runs from a change of the window's size until the size has settled.
  QBasicTimer resizeSettle_;
};

}  // namespace pictavo
