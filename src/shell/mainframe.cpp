/*
 * Builds the main window and routes commands between the ribbon, the collage view and the project
 * handling. The constructor connects the ribbon's command signal to OnFrameCommand. That function
 * handles looks, file, undo and window commands itself and then refreshes enable and check states,
 * a refresh that a 250 ms timer also repeats. Once everything is built, the first Grid page is
 * taken as saved with no path and as the first history state. An application-wide event filter is
 * installed so that gestures, keys and drops can lead to a change check. Closing first settles
 * unsaved changes, then drops the autosave and stores the window geometry.
 */
#include "shell/mainframe.h"

#include "library/photopane.h"
#include "library/thumblist.h"
#include "model/pagesize.h"
#include "platform/log.h"
#include "shell/aboutdialog.h"
#include "shell/collagestatus.h"
#include "shell/commandids.h"
#include "shell/looks.h"
#include "shell/pictavoribbon.h"
#include "shell/ribbon/ribbonapplicationbutton.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonmenubutton.h"
#include "shell/ribbon/ribbonmenuheading.h"
#include "shell/ribbon/ribbonquickaccessbar.h"
#include "shell/ribbon/ribbontabrow.h"
#include "shell/ribbonicons.h"
#include "shell/version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace pictavo {
namespace {

// The period of the repeating refresh; each tick calls UpdateFrameCommands.
constexpr int kIdleUpdateMs = 250;
// How long a passing note stands in the status bar in place of the collage line.
constexpr int kStatusMessageMs = 10000;

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent),
      ribbon_(new ribbon::RibbonBar(this)),
      view_(new CPictavoView(this)),
      status_(new QLabel(this)),
      photoPane_(new CPhotoPane(this)),
      look_(StoredApplicationLook()),
      history_([this](const Collage& kept, const Collage& previous) {
        ShowKeptCollage(kept, previous);
      }) {
  setObjectName(QStringLiteral("mainFrame"));
  BuildPictavoRibbon(*ribbon_, PrimaryScreenPixelSize());
  BuildMenus();
  setMenuWidget(ribbon_);
  setCentralWidget(view_);

  photoPane_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  addDockWidget(Qt::LeftDockWidgetArea, photoPane_);
  // Sets the dock's starting width; restoreState below replaces it when a saved layout exists.
  resizeDocks({photoPane_}, {CPhotoPane::kWidth}, Qt::Horizontal);

  status_->setObjectName(QStringLiteral("collageStatus"));
  statusBar()->addWidget(status_, 1);

  view_->SetRibbon(ribbon_);
  view_->SetThumbList(&photoPane_->ThumbList());
  connect(ribbon_, &ribbon::RibbonBar::CommandTriggered, this, &CMainFrame::OnFrameCommand);
  // Hovering a list item in the ribbon goes straight to the view for a live preview, without
  // passing through OnFrameCommand.
  connect(ribbon_, &ribbon::RibbonBar::ListItemHighlighted, view_, &CPictavoView::OnLivePreview);
  connect(view_, &CPictavoView::CollageStatusChanged, this, &CMainFrame::SetCollageStatus);
  const auto showStatus = [this](const QString& text) {
    statusBar()->showMessage(text, kStatusMessageMs);
  };
  // The view and the thumbnail list post their notes through the same lambda.
  connect(view_, &CPictavoView::StatusMessage, this, showStatus);
  connect(&photoPane_->ThumbList(), &CThumbList::StatusMessage, this, showStatus);
  // Enable and check states follow the model, as a ribbon's update pass does.
  connect(&idleUpdate_, &QTimer::timeout, this, &CMainFrame::UpdateFrameCommands);
  idleUpdate_.start(kIdleUpdateMs);

  // This size stays only when restoreGeometry finds nothing; given an empty array it changes
  // nothing.
  resize(1200, 800);
  const QSettings settings;
  restoreGeometry(settings.value(QStringLiteral("MainWindow/Geometry")).toByteArray());
  restoreState(settings.value(QStringLiteral("MainWindow/State")).toByteArray());

  // The order matters here. The style buttons are reset and a Grid page is made, and only then is
  // that page taken as the saved state and the first history state, so a fresh window is not
  // marked modified.
  view_->ResetStyleButtons();
  view_->OnCommand(ID_BUTTON_GRID);  // highlights Grid and shows the status of the new page
  UpdateFrameCommands();

  project_.SetSaved(view_->GetCanvas().collage, QString());
  history_.Reset(view_->GetCanvas().collage);
  UpdateTitle();
  RebuildRecentMenu();
  // changeCheck_ is single-shot, and each ScheduleChangeCheck restarts it, so a burst of events in
  // one pass leads to one check.
  changeCheck_.setSingleShot(true);
  connect(&changeCheck_, &QTimer::timeout, this, &CMainFrame::OnChangeCheckDue);
  connect(view_, &CPictavoView::CommandFinished, this, &CMainFrame::ScheduleChangeCheck);
  // A committed pending edit is compared at once rather than after events settle.
  connect(view_, &CPictavoView::PendingEditCommitted, this, &CMainFrame::CheckForChanges);
  // Clearing the history changes what Undo and Redo can do without moving the index.
  QUndoStack* steps = &history_.Stack();
  connect(steps, &QUndoStack::indexChanged, this, &CMainFrame::UpdateUndoCommands);
  connect(steps, &QUndoStack::canUndoChanged, this, &CMainFrame::UpdateUndoCommands);
  connect(steps, &QUndoStack::canRedoChanged, this, &CMainFrame::UpdateUndoCommands);
  UpdateUndoCommands();
  connect(&autosave_, &AutosaveTimer::Due, this, &CMainFrame::OnAutosaveDue);
  // Pointer gestures, keys and drops reach the canvas, its overlays and the edit dialogs: the
  // collage is compared after each of them, wherever it went.
  qApp->installEventFilter(this);
}

// The filter goes first: nothing may compare the collage while the window is taken apart.
CMainFrame::~CMainFrame() { qApp->removeEventFilter(this); }

void CMainFrame::BuildMenus() {
  ribbon::RibbonApplicationButton* file = ribbon_->ApplicationButton();
  file->setText(tr("File"));
  file->AddAction(ID_FILE_NEW, tr("&New"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  file->AddAction(ID_FILE_OPEN, tr("&Open..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  file->AddAction(ID_FILE_SAVE, tr("&Save"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  file->AddAction(ID_FILE_SAVE_AS, tr("Save &As..."))
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->AddAction(ID_BUTTON_SAVE, tr("Save as &image"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  file->AddAction(ID_BUTTON_DESKWALL, tr("&Wallpaper"));
  QMenu* print = file->Menu()->addMenu(tr("&Print"));
  ribbon::AddMenuHeading(print, tr("Preview and print the document"));
  for (const auto& [id, text] : {std::pair{ID_FILE_PRINT, tr("&Print...")},
                                 std::pair{ID_FILE_PRINT_DIRECT, tr("&Quick Print")},
                                 std::pair{ID_FILE_PRINT_PREVIEW, tr("Print Pre&view")},
                                 std::pair{ID_FILE_PRINT_SETUP, tr("Print Set&up")}}) {
    // The print entries carry their command id as action data rather than being created through
    // AddAction.
    print->addAction(text)->setData(id);
  }
  recentMenu_ = file->Menu()->addMenu(tr("Recent Documents"));
  recentMenu_->setObjectName(QStringLiteral("recentDocumentsMenu"));
  file->Menu()->addSeparator();
  file->AddAction(ID_APP_EXIT, tr("E&xit"))->setShortcut(QKeySequence::Quit);

  // Takes the 32 by 32 square at x = 64 of the export strip and shrinks it to 16 by 16. The Save
  // as image button below uses the square at x = 0.
  ribbon_->QuickAccess()->AddButton(ID_FILE_SAVE, tr("Save (Ctrl+S)"),
                                    ExportStrip().copy(64, 0, 32, 32).scaled(16, 16, Qt::KeepAspectRatio,
                                                                            Qt::SmoothTransformation));
  BuildUndoCommands();
  ribbon_->QuickAccess()->AddButton(ID_BUTTON_SAVE, tr("Save as image"),
                                    ExportStrip().copy(0, 0, 32, 32).scaled(16, 16, Qt::KeepAspectRatio,
                                                                           Qt::SmoothTransformation));

  ribbon::RibbonMenuButton* looks = ribbon_->TabRow()->AddMenuButton(tr("Style"), QLatin1Char('Y'));
  for (const auto& [id, text] : ApplicationLooks()) looks->AddRadioAction(id, text);
  ribbon_->TabRow()->AddButton(ID_HELP_FINDER, tr("Help"), QLatin1Char('?'));
  ribbon_->TabRow()->AddButton(ID_APP_ABOUT, tr("About"), QLatin1Char('A'));
  // Each menu item's shortcut works while the menu is closed too.
  for (QAction* action : file->Menu()->actions()) addAction(action);

  // Delete removes the selected text or Free photo, as the ribbon's buttons do. It belongs to
  // the view, so Delete in the photo pane never touches the collage.
  auto* remove = new QAction(tr("Delete"), view_);
  // Delete counts only while focus is in the view or in a widget inside it.
  remove->setShortcut(QKeySequence::Delete);
  remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(remove, &QAction::triggered, view_, [this] {
    const Canvas& canvas = view_->GetCanvas();
    // A selected text wins over a selected photo. With neither selected, or with a selected photo
    // outside the Free style, Delete does nothing.
    if (canvas.selectedText) {
      view_->OnCommand(ID_BTN_DEL_TEXT);
    } else if (canvas.collage.style == CollageStyle::Free && canvas.selectedIndex != -1) {
      view_->OnCommand(IDC_DEL);
    }
  });
  view_->addAction(remove);
}

void CMainFrame::OnFrameCommand(int id) {
  // The look ids are tested as one range, so they must stay the five consecutive values 215 to
  // 219.
  if (id >= ID_VIEW_APPLOOK_OFF_2007_BLUE && id <= ID_VIEW_APPLOOK_WINDOWS_7) {
    OnApplicationLook(id);
  } else if (id == ID_APP_ABOUT) {
    CAboutDlg(this).exec();
  } else if (id == ID_HELP_FINDER) {
    OpenHelp(this);
  } else if (id == ID_FILE_NEW) {
    OnFileNew();
  } else if (id == ID_FILE_OPEN) {
    OnFileOpen();
  } else if (id == ID_FILE_SAVE) {
    OnFileSave();
  } else if (id == ID_FILE_SAVE_AS) {
    OnFileSaveAs();
  } else if (id == ID_EDIT_UNDO || id == ID_EDIT_REDO) {
    OnUndoOrRedo(id);
  } else if (id == ID_APP_EXIT) {
    // The flag tells closeEvent to skip the end line; closeEvent resets it if the close is
    // cancelled.
    exitFromMenu_ = true;
    close();
  } else if (id == ID_VIEW_PHOTO_LIST) {
    photoPane_->setVisible(!photoPane_->isVisible());
  } else if (id == ID_VIEW_STATUS_BAR) {
    statusBar()->setVisible(!statusBar()->isVisible());
  }
  // Every command, whether handled here or not, is followed by a refresh of enable and check
  // states.
  UpdateFrameCommands();
}

void CMainFrame::UpdateFrameCommands() {
  view_->UpdateCommandStates();
  ribbon_->SetCommandChecked(ID_VIEW_PHOTO_LIST, !photoPane_->isHidden());
  ribbon_->SetCommandChecked(ID_VIEW_STATUS_BAR, !statusBar()->isHidden());
  // look_ always holds a look id, so exactly one look item is checked and the items act as a radio
  // group.
  for (const auto& entry : ApplicationLooks()) ribbon_->SetCommandChecked(entry.first, entry.first == look_);
}

void CMainFrame::SetCollageStatus(int styleIndex, int width, int height, int photoNumber) {
  const QString line = CollageStatusLine(styleIndex, width, height, photoNumber);
  // An unchanged line is neither set again nor logged again.
  if (status_->text() == line) return;
  status_->setText(line);
  WriteLogLine(line);
}

void CMainFrame::OnApplicationLook(int id) {
  ApplyApplicationLook(id);
  StoreApplicationLook(id);
  // The id is read back rather than copied from the argument, so look_ matches what was stored,
  // which is blue for an unknown id.
  look_ = StoredApplicationLook();
}

void CMainFrame::moveEvent(QMoveEvent* event) {
  Canvas& canvas = view_->GetCanvas();
  canvas.HideOverlays();
  canvas.HideSplitOverlay();
  canvas.selectedIndex = -1;
  canvas.selectedText = nullptr;
  QMainWindow::moveEvent(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // A cancelled save question keeps the window open and clears exitFromMenu_, so a later close by
  // the close box still logs.
  if (!SettleUnsavedChanges()) {
    event->ignore();
    exitFromMenu_ = false;
    return;
  }
  // The work is saved or given up: nothing is left to restore at the next start.
  autosave_.Stop();
  // The timer is stopped before the file is removed, so no new autosave is written after the
  // removal.
  RemoveAutosave();
  photoPane_->ThumbList().StopLoaders();
  QSettings settings;
  settings.setValue(QStringLiteral("MainWindow/Geometry"), saveGeometry());
  settings.setValue(QStringLiteral("MainWindow/State"), saveState());
  // Closing by the window's close box ends with a log line; the menu's Exit does not.
  if (!exitFromMenu_) WriteLogLine(QStringLiteral("End Pictavo  ") + GetFileVersionString());
  QMainWindow::closeEvent(event);
}

}  // namespace pictavo
