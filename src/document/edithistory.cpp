#include "document/edithistory.h"

#include <QScopedValueRollback>
#include <QUndoCommand>

#include <memory>
#include <utility>

namespace pictavo {
namespace {

using KeptCollage = std::shared_ptr<Collage>;

// One edit: the collage before and after it. The edit has happened when the step is pushed,
// so its first redo does nothing.
class CollageStep : public QUndoCommand {
 public:
  CollageStep(const QString& name, KeptCollage before, KeptCollage after,
              std::function<void(const KeptCollage&)> show)
      : QUndoCommand(name),
        before_(std::move(before)),
        after_(std::move(after)),
        show_(std::move(show)) {}

  void undo() override { show_(before_); }
  void redo() override {
    if (std::exchange(done_, false)) return;
    show_(after_);
  }

 private:
  KeptCollage before_;
  KeptCollage after_;
  std::function<void(const KeptCollage&)> show_;
  bool done_ = true;
};

void DropPhotoImages(PhotoList& photos) {
  for (const auto& item : photos) {
    item->image.reset();
    item->cache = QImage();
  }
}

// A copy of `collage` that holds no decoded photo and no cached rendering.
Collage KeptCopy(const Collage& collage) {
  Collage copy = collage;
  for (PhotoList* list : {&copy.gridPhotos, &copy.classicPhotos, &copy.freePhotos}) {
    DropPhotoImages(*list);
  }
  return copy;
}

}  // namespace

EditHistory::EditHistory(ShowFunction show)
    : show_(std::move(show)), current_(std::make_shared<Collage>()) {
  stack_.setUndoLimit(kStepLimit);
}

void EditHistory::Reset(const Collage& collage) {
  stack_.clear();
  lastContinuing_.invalidate();
  current_ = std::make_shared<Collage>(KeptCopy(collage));
}

void EditHistory::Record(const QString& name, const Collage& collage, bool continuing) {
  if (restoring_) {
    // The restored collage as the page shows it, laid out for this window.
    *current_ = KeptCopy(collage);
    return;
  }
  const bool joins = continuing && lastContinuing_.isValid() &&
                     lastContinuing_.elapsed() < kContinueMs && stack_.canUndo() &&
                     stack_.index() == stack_.count() && !stack_.isClean() &&
                     stack_.undoText() == name;
  if (continuing) {
    lastContinuing_.start();
  } else {
    lastContinuing_.invalidate();
  }
  if (joins) {
    // The latest step's collage after it is the current one.
    *current_ = KeptCopy(collage);
    return;
  }
  auto now = std::make_shared<Collage>(KeptCopy(collage));
  auto show = [this](const KeptCollage& kept) { Show(kept); };
  stack_.push(std::make_unique<CollageStep>(name, current_, now, std::move(show)).release());
  current_ = std::move(now);
}

void EditHistory::Relaid(const Collage& collage) { *current_ = KeptCopy(collage); }

void EditHistory::Show(const std::shared_ptr<Collage>& kept) {
  const std::shared_ptr<Collage> previous = std::exchange(current_, kept);
  show_(*kept, *previous);
}

void EditHistory::Undo() {
  const QScopedValueRollback restoring(restoring_, true);
  stack_.undo();
}

void EditHistory::Redo() {
  const QScopedValueRollback restoring(restoring_, true);
  stack_.redo();
}

}  // namespace pictavo
