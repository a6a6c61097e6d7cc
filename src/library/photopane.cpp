/*
 * Builds the dockable pane that holds the folder browser in a white client widget. An event filter
 * on that client keeps the browser as high as the client on every resize.
 */
#include "library/photopane.h"

#include "library/shellfolder.h"

#include <QEvent>

namespace pictavo {

CPhotoPane::CPhotoPane(QWidget* parent)
    : QDockWidget(tr("Photo List"), parent),
      client_(new QWidget(this)),
      browser_(new CShellFolder(client_)) {
  setObjectName(QStringLiteral("photoPane"));
  QPalette white = client_->palette();
  white.setColor(QPalette::Window, Qt::white);
  client_->setPalette(white);
  client_->setAutoFillBackground(true);
  // The filter on the client is how the browser follows the pane's resizes.
  client_->installEventFilter(this);
  // Wherever the pane is docked it keeps room for the whole browser.
  client_->setMinimumWidth(kWidth);
  setWidget(client_);
  resize(kWidth, kDefaultHeight);
  // Sized once here because the filter acts only on later resizes.
  browser_->setGeometry(0, 0, kWidth, client_->height());
}

CThumbList& CPhotoPane::ThumbList() { return browser_->ThumbList(); }

bool CPhotoPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize &&
      client_->height() >= kMinBrowserHeight) {
    browser_->setGeometry(0, 0, kWidth, client_->height());
  }
  // Passed on, so the dock widget still handles the event.
  return QDockWidget::eventFilter(watched, event);
}

}  // namespace pictavo
