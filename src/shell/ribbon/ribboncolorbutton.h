#pragma once

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRgb>

#include "shell/ribbon/ribbonbutton.h"

namespace pictavo::ribbon {

class RibbonItemGrid;

// A button that opens a colour palette: an automatic entry on top, groups of swatches (each a
// grid with an optional title) and "More Colors..." at the bottom, which opens the colour
// dialog. Choosing a colour fires the command; moving over a swatch reports it as highlighted
// (live preview), and closing the palette reports that too.
class RibbonColorButton : public RibbonButton {
  Q_OBJECT

 public:
  // Color() when the automatic entry was chosen.
  static constexpr int kAutomaticColor = -1;

  RibbonColorButton(int commandId, const QString& text, int imageIndex, Size size,
                    const RibbonImageStrips* strips, QWidget* parent = nullptr);

  // Appends a group of swatches; each colour's name is its tooltip. With contiguous columns
  // the rows touch, so each column reads as one strip of shades.
  void AddColorGroup(const QString& title, const QList<QPair<QRgb, QString>>& colors,
                     int columns = 10, bool contiguousColumns = false);
  void SetAutomaticColor(QRgb color, const QString& label = tr("Automatic"));
  void SetOtherColorsLabel(const QString& label = tr("More Colors..."));
  void SetSwatchSize(QSize size) { swatchSize_ = size; }

  // The chosen colour as 0xRRGGBB (alpha bits cleared, so no colour equals kAutomaticColor),
  // or kAutomaticColor.
  int Color() const { return color_; }
  // The colour shown: the chosen one, or the automatic colour; alpha 0xFF.
  QRgb EffectiveColor() const;
  QRgb AutomaticColor() const { return automaticColor_; }
  // The swatch under the pointer during ListItemHighlighted; alpha 0xFF.
  QRgb HighlightedColor() const { return highlightedColor_; }
  void SetColor(QRgb color);
  void SelectAutomatic();

  // Opens the palette under the button; the open palette, or null when closed.
  void ShowPopup();
  QFrame* Popup() const { return popup_; }

 Q_SIGNALS:
  // index counts the swatches of all groups in order; -1 when the pointer leaves them and
  // kListClosed when the palette closes.
  void ListItemHighlighted(int commandId, int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Activate() override { ShowPopup(); }
  bool HasIcon() const override { return true; }
  bool HasDropArrow() const override { return true; }
  void PaintIcon(QPainter& painter, const QRect& rect) override;

 private:
  struct Group {
    QString title;
    QList<QPair<QRgb, QString>> colors;
    int columns;
    bool contiguousColumns;
  };

  void Choose(int color);
  void ChooseOther();

  QList<Group> groups_;
  QString automaticLabel_;
  QString otherLabel_;
  QRgb automaticColor_ = 0xFF000000;
  bool hasAutomatic_ = false;
  int color_ = kAutomaticColor;
  QRgb highlightedColor_ = 0xFF000000;
  QSize swatchSize_{17, 17};
  QPointer<QFrame> popup_;
};

}  // namespace pictavo::ribbon
