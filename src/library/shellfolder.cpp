/*
 * Lays out and drives the folder browser: a folder tree at the top, the thumbnail list below it
 * and a row of four image buttons. The constructor builds the buttons from kButtons. It also wires
 * the tree's current-item change to store the folder in QSettings and load it into the list, then
 * selects the start folder. Button clicks and loading-stage notices arrive as custom events in
 * event() and go to OnButton and OnLoading. resizeEvent gives the tree a fixed share of the height
 * and the list the rest above the button row.
 */
#include "library/shellfolder.h"

#include "library/foldertreemodel.h"
#include "library/thumblist.h"
#include "library/thumbsloadingevent.h"
#include "platform/privatemessages.h"
#include "shell/pngbutton.h"
#include "shell/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

namespace pictavo {
namespace {

// One button: its control id, its tooltip text (also used as its object name) and its image path
// relative to the program folder.
struct PaneButton {
  int id;
  const char* tip;
  const char* image;
};

// Listed left to right; entry k fills buttons_[k] and takes the k-th slot in resizeEvent. The ids
// are not in ascending order: Delete is 1004 and Clear is 1003.
constexpr PaneButton kButtons[] = {
    {CShellFolder::kAddFileId, "Add File", "Skins/addPhoto.bmp"},
    {CShellFolder::kAddFolderId, "Add Folder", "Skins/addFolder.bmp"},
    {CShellFolder::kDeleteId, "Delete", "Skins/delPhoto.bmp"},
    {CShellFolder::kClearId, "Clear", "Skins/clearPhoto.bmp"},
};

constexpr int kControlsLeft = 5;
constexpr int kControlsWidth = 237;
// Fraction of the height given to the tree; a 600-pixel browser gets a 180-pixel tree.
constexpr double kTreeShare = 0.3;
constexpr int kButtonSide = 20;
constexpr int kButtonPitch = 25;
constexpr int kButtonsLeft = 10;
constexpr int kButtonsFromBottom = 25;
constexpr int kButtonRowHeight = 32;

// Read by StartFolder and written on every change of the tree's current folder.
const QString kLastFolderKey = QStringLiteral("PhotoPane/LastFolder");

// The folder shown first: the one chosen last, else the user's Pictures folder, else the home
// folder.
QString StartFolder() {
  const QString last = QSettings().value(kLastFolderKey).toString();
  // A remembered folder that has since been removed falls through to Pictures.
  if (!last.isEmpty() && QDir(last).exists()) return last;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

CShellFolder::CShellFolder(QWidget* parent)
    : QWidget(parent),
      folders_(new FolderTreeModel(this)),
      tree_(new QTreeView(this)),
      thumbList_(std::make_unique<CThumbList>(images_, this)) {
  setObjectName(QStringLiteral("shellFolder"));
  // buttons_ holds four slots and kButtons has four entries, so k indexes both.
  for (size_t k = 0; k < buttons_.size(); ++k) {
    auto* button = new CPngButton(kButtons[k].id, this);
    button->setObjectName(QString::fromLatin1(kButtons[k].tip));
    // Without its image file the button stays blank but works.
    const QString image =
        FindProgramFile(QCoreApplication::applicationDirPath(), QString::fromLatin1(kButtons[k].image));
    if (!image.isEmpty()) button->SetImagePath(image);
    button->SetTipText(QString::fromLatin1(kButtons[k].tip));
    buttons_[k] = button;
  }

  tree_->setObjectName(QStringLiteral("folderTree"));
  tree_->setModel(folders_);
  tree_->setHeaderHidden(true);
  tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // An invalid current index neither saves a folder nor loads anything.
            if (!current.isValid()) return;
            const QString folder = folders_->FilePath(current);
            // Saved on every change, so the next start reopens the last folder chosen.
            QSettings().setValue(kLastFolderKey, folder);
            thumbList_->LoadFolder(folder);
          });
  // Setting the current index fires the connection above, so the first load happens here; the
  // connect has to come first.
  SelectFolder(StartFolder());
}

CShellFolder::~CShellFolder() = default;

void CShellFolder::SelectFolder(const QString& folder) {
  // A folder the model does not know leaves the tree and the list unchanged.
  const QModelIndex index = folders_->IndexOf(folder);
  if (!index.isValid()) return;
  // Each ancestor is expanded first so the item is shown when it is scrolled to.
  for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
    tree_->expand(above);
  }
  tree_->setCurrentIndex(index);
  tree_->expand(index);
  tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  // After centring, the view goes back to the left edge; the column sized to its contents can be
  // wider than the tree.
  tree_->horizontalScrollBar()->setValue(0);
}

QString CShellFolder::SelectedFolder() const { return folders_->FilePath(tree_->currentIndex()); }

// A linear search over the four buttons; an unknown id gives null.
CPngButton* CShellFolder::Button(int controlId) const {
  for (CPngButton* button : buttons_) {
    if (button->ControlId() == controlId) return button;
  }
  return nullptr;
}

bool CShellFolder::event(QEvent* event) {
  // Returning true marks the custom event handled, so QWidget never sees it.
  if (event->type() == WM_BUTTON_CLICKED) {
    OnButton(static_cast<ButtonClickedEvent*>(event)->controlId);
    return true;
  }
  if (event->type() == WM_THUMBS_LOADING) {
    const auto* loading = static_cast<ThumbsLoadingEvent*>(event);
    OnLoading(loading->stage, loading->enableAll);
    return true;
  }
  return QWidget::event(event);
}

void CShellFolder::OnButton(int controlId) {
  switch (controlId) {
    // The file dialog opens in the folder selected in the tree.
    case kAddFileId: thumbList_->AddFiles(SelectedFolder()); break;
    case kAddFolderId: AskForFolderToAdd(); break;
    case kDeleteId: thumbList_->DeleteSelected(); break;
    case kClearId: thumbList_->ClearAll(); break;
    default: break;
  }
}

void CShellFolder::AskForFolderToAdd() {
  // Asked before the dialog, so nobody chooses a folder only to be told to wait.
  if (thumbList_->RefuseWhileLoading()) return;
  const QString folder =
      QFileDialog::getExistingDirectory(this, QStringLiteral("Select Image Folder\uFF1A"),
                                        SelectedFolder());
  // A cancelled dialog returns an empty string, and nothing is added.
  if (!folder.isEmpty()) thumbList_->AddFolder(folder);
}

// While a folder replaces the list nothing may be pressed; while files or a folder are added
// only the same button stays on (pressing it again is answered with a request to wait).
void CShellFolder::OnLoading(int stage, int enableAll) {
  // With enableAll equal to 1, all buttons are switched on first; the stage check below can switch
  // some off again in the same call.
  if (enableAll == 1) {
    for (CPngButton* button : buttons_) button->SetButtonEnabled(true);
  }
  for (CPngButton* button : buttons_) {
    const int id = button->ControlId();
    // Example: kAddFilesStarts switches off Add Folder, Delete and Clear and leaves Add File on;
    // kReloadStarts switches off all four; any other stage switches nothing off.
    const bool off = (stage == ThumbsLoadingEvent::kReloadStarts) ||
                     (stage == ThumbsLoadingEvent::kAddFilesStarts && id != kAddFileId) ||
                     (stage == ThumbsLoadingEvent::kAddFolderStarts && id != kAddFolderId);
    if (off) button->SetButtonEnabled(false);
  }
}

void CShellFolder::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int h = height();
  // Example: at h = 600 the tree is 180 high, and the list starts at y 182 with a height of (600 -
  // 32) - 180 = 388. The buttons sit at y 575 and x 10, 35, 60 and 85.
  const int treeHeight = static_cast<int>(kTreeShare * h);
  tree_->setGeometry(kControlsLeft, 0, kControlsWidth, treeHeight);
  thumbList_->setGeometry(kControlsLeft, static_cast<int>(kTreeShare * h + 2), kControlsWidth,
                          static_cast<int>((h - kButtonRowHeight) - kTreeShare * h));
  for (size_t k = 0; k < buttons_.size(); ++k) {
    buttons_[k]->setGeometry(kButtonsLeft + kButtonPitch * static_cast<int>(k), h - kButtonsFromBottom,
                             kButtonSide, kButtonSide);
  }
}

}  // namespace pictavo
