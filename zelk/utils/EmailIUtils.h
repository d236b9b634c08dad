#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QStringList>

class QSslSocket;
class QTimer;

namespace Zelk::Utils {

// Sends one e-mail with attachments over SMTP with TLS from the first byte, logging in with AUTH
// LOGIN. sendMail returns at once; the dialogue runs from the event loop and ends with exactly one
// status signal: "Message sent", or a translated failure text. The server's certificate must be
// trusted, else nothing (and no credential) is sent. Create one mailer per message and keep it
// alive until its status arrives.
class EmailIUtils : public QObject {
    Q_OBJECT
public:
    enum SmtpState {
        Hello = 1,
        SecureHello = 2,
        AuthUser = 3,
        AuthPassword = 4,
        RcptTo = 5,
        MailFrom = 6,
        DataCommand = 7,
        Greeting = 8,
        Body = 9,
        Quit = 10,
        Close = 11
    };

    // timeout: limit in milliseconds for the connection, the handshake and each server reply.
    EmailIUtils(const QString& user, const QString& password, const QString& host, int port, int timeout);
    ~EmailIUtils() override;

    void sendMail(const QString& from, const QString& to, const QString& subject, const QString& body,
                  const QStringList& attachments = QStringList());

    // The MIME message with CRLF line ends, before dot-stuffing. Attachments that do not exist are
    // left out; false when one exists but cannot be read (*error names it).
    static bool ComposeMessage(const QString& from, const QString& to, const QString& subject, const QString& body,
                               const QStringList& attachments, const QByteArray& boundary, QByteArray* message,
                               QString* error);
    // Doubles the dot that starts a line, so that no line of the message ends the DATA phase.
    static QByteArray DotStuff(const QByteArray& message);

signals:
    void status(QString text);

private slots:
    void stateChanged(QAbstractSocket::SocketState socketState);
    void errorReceived(QAbstractSocket::SocketError socketError);
    void disconnected();
    void connected();
    void readyRead();

private:
    void HandleReply(const QByteArray& code);
    void SendCommand(const QByteArray& command);
    void Fail(const QString& reason);
    void TimedOut();

    SmtpState m_state = Greeting;
    int m_timeout;
    QByteArray m_message;
    QSslSocket* m_socket;
    QTimer* m_timer;
    QString m_from;
    QString m_to;
    QByteArray m_response;
    QString m_user;
    QString m_password;
    QString m_host;
    int m_port;
    bool m_statusSent = false;
};

} // namespace Zelk::Utils
