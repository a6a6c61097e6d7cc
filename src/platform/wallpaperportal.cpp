/*
 * Asks the desktop portal, over the session D-Bus, to set the wallpaper and waits for the answer,
 * which comes as a Response signal on a request object. Listening starts on the request path
 * predicted from the connection name and a random token before the call is sent, so an answer that
 * comes quickly is not missed. If the reply names another path, listening moves there. A local
 * event loop then runs until the answer arrives or kAnswerTimeoutMs passes, which blocks the
 * caller. The request's answer stays Unavailable unless a Response arrives.
 */
#include "platform/wallpaperportal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

namespace pictavo {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The portal may show the user a preview to confirm; give them time to answer.
constexpr int kAnswerTimeoutMs = 120000;

// Receives the portal's Response signal of one request.
class PortalRequest : public QObject {
  Q_OBJECT

 public:
  PortalAnswer answer = PortalAnswer::Unavailable;
  // This lets the caller skip the wait when the answer arrived before the event loop would start.
  bool answered = false;

 Q_SIGNALS:
  void Answered();

 public Q_SLOTS:
  void OnResponse(uint response, const QVariantMap&) {
    // 0 done, 1 cancelled by the user, 2 ended otherwise.
    answer = response == 0 ? PortalAnswer::Set
             : response == 1 ? PortalAnswer::Refused
                             : PortalAnswer::Unavailable;
    answered = true;
    Q_EMIT Answered();
  }
};

// The object path the portal gives a request made with `token` by this connection, so that
// its answer can be listened for before the request is sent.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
  // For example, the base service ":1.42" gives "1_42", so the path ends in
  // "request/1_42/<token>".
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// Connecting and disconnecting share the same arguments, so a disconnect matches the earlier
// connect exactly.
bool Listen(QDBusConnection& bus, const QString& path, PortalRequest& request, bool on) {
  const QString signal = QStringLiteral("Response");
  const char* slot = SLOT(OnResponse(uint, QVariantMap));
  return on ? bus.connect(kPortalService, path, kRequestInterface, signal, &request, slot)
            : bus.disconnect(kPortalService, path, kRequestInterface, signal, &request, slot);
}

}  // namespace

PortalAnswer SetWallpaperThroughPortal(const QString& imagePath) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return PortalAnswer::Unavailable;

  // The random token keeps this request's path apart from other requests on the same connection.
  const QString token = QStringLiteral("pictavo%1").arg(QRandomGenerator::global()->generate());
  PortalRequest request;
  QString path = RequestPath(bus, token);
  // Listening starts before the call, because the Response could otherwise come before anyone is
  // connected to it.
  Listen(bus, path, request, true);

  QDBusMessage call = QDBusMessage::createMethodCall(
      kPortalService, kPortalPath, QStringLiteral("org.freedesktop.portal.Wallpaper"),
      QStringLiteral("SetWallpaperURI"));
  const QVariantMap options{{QStringLiteral("handle_token"), token},
                            {QStringLiteral("show-preview"), false},
                            {QStringLiteral("set-on"), QStringLiteral("background")}};
  // The first argument is the parent window, empty here; the image goes as an encoded file URL, so
  // special characters in the path are percent-escaped.
  call << QString() << QString::fromLatin1(QUrl::fromLocalFile(imagePath).toEncoded())
       << options;
  const QDBusMessage reply = bus.call(call);
  // An error reply or a reply with no arguments means there is no usable portal; the listener is
  // removed before returning because the request object is a local.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    Listen(bus, path, request, false);
    return PortalAnswer::Unavailable;
  }
  // Older portals choose the request's path themselves.
  const QString given = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
  // An empty path in the reply keeps the predicted one.
  if (!given.isEmpty() && given != path) {
    Listen(bus, path, request, false);
    path = given;
    Listen(bus, path, request, true);
  }

  if (!request.answered) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&request, &PortalRequest::Answered, &loop, &QEventLoop::quit);
    timeout.start(kAnswerTimeoutMs);
    // User input is held back while waiting, but other events still run, so the D-Bus signal can
    // be delivered; on timeout the answer stays Unavailable.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  // Disconnecting before the request object goes out of scope keeps a late Response from reaching
  // a destroyed object.
  Listen(bus, path, request, false);
  return request.answer;
}

}  // namespace pictavo

#include "wallpaperportal.moc"
