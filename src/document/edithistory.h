#pragma once

#include "document/collage.h"

#include <QElapsedTimer>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace pictavo {

// The steps of editing the collage, for Undo and Redo. Each step keeps the collage before and
// after it, without the decoded photos and the cached renderings: showing a kept collage finds
// the photos still in memory again and draws the frames anew, so a step costs only its
// geometry and settings. Neighbouring steps share the collage between them.
class EditHistory {
 public:
  // The steps kept; older ones are forgotten.
  static constexpr int kStepLimit = 100;
  // How soon a continuing edit must follow the last one to join its step.
  static constexpr int kContinueMs = 1000;

  // Puts a kept collage on the page when a step is undone or redone; `previous` is the
  // collage shown until then.
  using ShowFunction = std::function<void(const Collage& kept, const Collage& previous)>;

  explicit EditHistory(ShowFunction show);

  // Starts over from `collage` (a new, opened or restored project): nothing to undo or redo.
  void Reset(const Collage& collage);
  // The collage changed since the last look by the step named `name`; it becomes one step,
  // or no step while a step is being undone or redone. A `continuing` edit (a nudge with the
  // arrow keys) joins the latest step when that step has the same name, was continuing too,
  // came less than kContinueMs ago and is not the saved state.
  void Record(const QString& name, const Collage& collage, bool continuing = false);
  // A look at the collage found no change (a click that selected another item): the next
  // continuing edit starts a step of its own.
  void NothingChanged() { lastContinuing_.invalidate(); }
  // The same collage laid out again (for another window size, or a refit that follows an
  // edit): no step; undoing or redoing back to this collage shows this layout.
  void Relaid(const Collage& collage);
  // The collage as it is now is what the project file holds.
  void MarkSaved() { stack_.setClean(); }

  void Undo();
  void Redo();
  QUndoStack& Stack() { return stack_; }
  const QUndoStack& Stack() const { return stack_; }

 private:
  // Shows a kept collage; it is the current one from now on.
  void Show(const std::shared_ptr<Collage>& kept);

  ShowFunction show_;
  QUndoStack stack_;
  // The collage shown, as the steps keep it.
  std::shared_ptr<Collage> current_;
  bool restoring_ = false;
  // Since the latest continuing edit; invalid when the latest step was not one.
  QElapsedTimer lastContinuing_;
};

}  // namespace pictavo
