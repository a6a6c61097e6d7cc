#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace pictavo::ribbon {

// A ribbon element that is a caption followed by a control (edit, combo, slider). The panel
// widens the captions of one column to the same width so their controls line up.
class RibbonLabelled : public QWidget {
  Q_OBJECT

 public:
  int CommandId() const { return commandId_; }
  // The caption's natural width; 0 when there is none.
  int LabelWidthHint() const;
  void SetLabelWidth(int width);
  // The caption as shown; empty when there is none.
  QString Caption() const;

  QChar KeyTip() const { return keyTip_; }
  void SetKeyTip(QChar keyTip) { keyTip_ = keyTip; }

 Q_SIGNALS:
  void CommandTriggered(int commandId);

 protected:
  RibbonLabelled(int commandId, const QString& label, QWidget* parent);
  // Adds the control after the caption; it takes the keyboard focus for the element.
  void SetControl(QWidget* control, int width);
  void Fire() { Q_EMIT CommandTriggered(commandId_); }

 private:
  int commandId_;
  QLabel* label_ = nullptr;  // child; null without a caption
  QHBoxLayout* layout_;
  QChar keyTip_;
};

}  // namespace pictavo::ribbon
