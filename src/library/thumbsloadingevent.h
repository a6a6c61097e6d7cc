#pragma once

#include <QEvent>

namespace pictavo {

// Message 1567: the thumbnail list tells the folder browser that a loader starts or has ended,
// so that it disables or enables its buttons. Sent, so it is handled at once.
inline constexpr QEvent::Type WM_THUMBS_LOADING = static_cast<QEvent::Type>(1567);

class ThumbsLoadingEvent : public QEvent {
 public:
  // What `stage` says, with `enableAll` 0.
  enum Stage : int {
    kReloadStarts = 0,     // a folder replaces the list: every button off
    kAddFilesStarts = 1,   // "Add File" appends: only "Add File" stays on
    kAddFolderStarts = 2,  // "Add Folder" appends: only "Add Folder" stays on
    kLoaderEnded = 10,     // sent with `enableAll` 1 when a loader has made its whole list
  };

  ThumbsLoadingEvent(int loadingStage, int enableAllButtons)
      : QEvent(WM_THUMBS_LOADING), stage(loadingStage), enableAll(enableAllButtons) {}

  const int stage;
  const int enableAll;
};

}  // namespace pictavo
