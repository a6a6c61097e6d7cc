#pragma once

#include "shell/ribbon/ribbonlabelled.h"

class QAbstractSpinBox;

namespace pictavo::ribbon {

// A ribbon edit box, optionally with spin arrows. Typing is free text (the program validates
// it); the command fires on Enter, on every spin step and when the focus leaves with a changed
// text. A spin step parses the text as a number and moves it by one within the range (an
// unreadable text becomes the minimum).
class RibbonEdit : public RibbonLabelled {
  Q_OBJECT

 public:
  RibbonEdit(int commandId, const QString& label, int width, bool spin, int min, int max,
             const QString& text, QWidget* parent = nullptr);

  QString Text() const;
  void SetText(const QString& text);
  int RangeMin() const { return min_; }
  int RangeMax() const { return max_; }
  void SetRange(int min, int max);
  bool HasSpin() const { return spin_; }
  // Whether the text was typed since the last commit (Enter, a spin step, leaving the edit).
  bool HasPendingText() const;
  // Takes the typed text as committed without running the command; the caller runs it.
  void AcceptPendingText();
  // Puts the last committed text back.
  void DropPendingText();

  // The text control (for tests and focus handling).
  QAbstractSpinBox* Control() const;

 private:
  class SpinText;

  void Step(int steps);
  void Commit();
  void CommitIfChanged();

  bool spin_;
  int min_;
  int max_;
  QString committed_;
  SpinText* box_;  // child
};

}  // namespace pictavo::ribbon
