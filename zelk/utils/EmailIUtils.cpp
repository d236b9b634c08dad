#include "zelk/utils/EmailIUtils.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTimer>

namespace Zelk::Utils {

namespace {

const int kLineWidth = 76;

// Header values never carry a line break: it would let a caller add headers of its own.
QString StripLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

bool IsAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 126 || c.unicode() < 32)
            return false;
    }
    return true;
}

// RFC 2047 encoded word for header text that is not plain ASCII.
QByteArray EncodeHeaderText(const QString& text)
{
    if (IsAscii(text))
        return text.toUtf8();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray WrapBase64(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / kLineWidth * 2 + 2);
    for (int i = 0; i < encoded.size(); i += kLineWidth)
        out += encoded.mid(i, kLineWidth) + "\r\n";
    return out;
}

// Quoted-printable keeps the text readable and every line within 76 characters.
QByteArray EncodeQuotedPrintable(const QString& text)
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QList<QByteArray> lines = normalised.toUtf8().split('\n');
    QByteArray out;
    for (int l = 0; l < lines.size(); ++l) {
        const QByteArray& line = lines[l];
        QByteArray current;
        for (int i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            const bool last = i == line.size() - 1;
            QByteArray piece;
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
                piece = QByteArray(1, char(c));
            else
                piece = "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            if (current.size() + piece.size() > kLineWidth - 1) {
                out += current + "=\r\n";
                current.clear();
            }
            current += piece;
        }
        out += current;
        if (l + 1 < lines.size())
            out += "\r\n";
    }
    return out;
}

QByteArray QuoteFileName(const QString& name)
{
    QString escaped = StripLineBreaks(name);
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    QByteArray header = "filename=\"" + EncodeHeaderText(escaped) + "\"";
    if (!IsAscii(name))
        header += "; filename*=UTF-8''" + StripLineBreaks(name).toUtf8().toPercentEncoding();
    return header;
}

} // namespace

EmailIUtils::EmailIUtils(const QString& user, const QString& password, const QString& host, int port, int timeout)
    : m_timeout(timeout),
      m_socket(new QSslSocket(this)),
      m_timer(new QTimer(this)),
      m_user(user),
      m_password(password),
      m_host(host),
      m_port(port)
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &EmailIUtils::TimedOut);
    connect(m_socket, &QSslSocket::readyRead, this, &EmailIUtils::readyRead);
    connect(m_socket, &QSslSocket::connected, this, &EmailIUtils::connected);
    connect(m_socket, &QSslSocket::errorOccurred, this,
            &EmailIUtils::errorReceived);
    connect(m_socket, &QSslSocket::stateChanged, this, &EmailIUtils::stateChanged);
    connect(m_socket, &QSslSocket::disconnected, this, &EmailIUtils::disconnected);
}

EmailIUtils::~EmailIUtils() = default;

bool EmailIUtils::ComposeMessage(const QString& from, const QString& to, const QString& subject, const QString& body,
                                 const QStringList& attachments, const QByteArray& boundary, QByteArray* message,
                                 QString* error)
{
    QByteArray out;
    out += "To: " + StripLineBreaks(to).toUtf8() + "\r\n";
    out += "From: " + StripLineBreaks(from).toUtf8() + "\r\n";
    out += "Subject: " + EncodeHeaderText(StripLineBreaks(subject)) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
    out += EncodeQuotedPrintable(body) + "\r\n";
    if (attachments.isEmpty())
        qDebug() << "No attachments found";
    else
        qDebug() << "Files to be sent: " << attachments.size();
    for (const QString& path : attachments) {
        QFile file(path);
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly)) {
            qDebug() << "Couldn't open the file";
            if (error)
                *error = tr("Couldn't open the file\n\n") + path;
            return false;
        }
        out += "--" + boundary + "\r\n";
        out += "Content-Type: application/octet-stream\r\n";
        out += "Content-Disposition: attachment; " + QuoteFileName(QFileInfo(path).fileName()) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += WrapBase64(file.readAll());
    }
    out += "--" + boundary + "--\r\n";
    *message = out;
    return true;
}

QByteArray EmailIUtils::DotStuff(const QByteArray& message)
{
    QByteArray out;
    out.reserve(message.size() + 16);
    bool lineStart = true;
    for (const char c : message) {
        if (lineStart && c == '.')
            out += '.';
        out += c;
        lineStart = c == '\n';
    }
    return out;
}

void EmailIUtils::sendMail(const QString& from, const QString& to, const QString& subject, const QString& body,
                           const QStringList& attachments)
{
    const QByteArray boundary = "=_zelk_" + QByteArray::number(QRandomGenerator::system()->generate64(), 16)
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    QString error;
    QByteArray message;
    if (!ComposeMessage(from, to, subject, body, attachments, boundary, &message, &error)) {
        Fail(error);
        return;
    }
    if (!message.endsWith("\r\n"))
        message += "\r\n";
    m_message = DotStuff(message);
    m_from = StripLineBreaks(from);
    m_to = StripLineBreaks(to);
    m_state = Greeting;
    m_timer->start(m_timeout);
    m_socket->connectToHostEncrypted(m_host, quint16(m_port));
}

void EmailIUtils::stateChanged(QAbstractSocket::SocketState socketState)
{
    qDebug() << "stateChanged " << socketState;
}

void EmailIUtils::errorReceived(QAbstractSocket::SocketError socketError)
{
    qDebug() << "error " << socketError << m_socket->errorString();
    // A refused connection, a failed handshake or a connection cut before the end all fail the mail;
    // the server's closing after QUIT does not.
    if (m_state != Close)
        Fail(m_socket->errorString());
}

void EmailIUtils::disconnected()
{
    qDebug() << "disconneted";
    if (m_state != Close)
        Fail(tr("The server closed the connection"));
}

void EmailIUtils::connected() { qDebug() << "Connected "; }

void EmailIUtils::readyRead()
{
    qDebug() << "readyRead";
    // A reply may span lines ("250-...") and packets; act only once its last line has arrived.
    while (m_socket->canReadLine()) {
        const QByteArray line = m_socket->readLine();
        m_response += line;
        if (line.size() >= 4 && line[3] == '-')
            continue;
        const QByteArray code = line.left(3);
        qDebug() << "Server response code:" << code;
        qDebug() << "Server response: " << m_response;
        HandleReply(code);
        if (m_state != Close)
            m_response.clear();
    }
}

void EmailIUtils::SendCommand(const QByteArray& command)
{
    m_socket->write(command + "\r\n");
    m_socket->flush();
}

void EmailIUtils::HandleReply(const QByteArray& code)
{
    m_timer->start(m_timeout);
    if (m_state == Close) {
        m_timer->stop();
        m_socket->disconnectFromHost();
        return;
    }
    struct Step {
        SmtpState state;
        const char* code;
    };
    static const Step kExpected[] = {{Greeting, "220"}, {Hello, "250"},  {SecureHello, "250"}, {AuthUser, "334"},
                                     {AuthPassword, "334"}, {MailFrom, "235"}, {RcptTo, "250"}, {DataCommand, "250"},
                                     {Body, "354"}, {Quit, "250"}};
    bool expected = false;
    for (const Step& s : kExpected) {
        if (s.state == m_state && code == s.code)
            expected = true;
    }
    if (!expected) {
        qWarning() << "Unexpected reply from SMTP server:" << m_response;
        Fail(tr("Unexpected reply from SMTP server:\n\n") + QString::fromUtf8(m_response));
        return;
    }
    switch (m_state) {
    case Greeting:
        SendCommand("EHLO localhost");
        m_state = Hello;
        break;
    case Hello:
        // The connection is encrypted from the first byte; nothing is sent before that.
        if (!m_socket->isEncrypted()) {
            Fail(tr("The connection to the mail server is not encrypted"));
            return;
        }
        SendCommand("EHLO localhost");
        m_state = SecureHello;
        break;
    case SecureHello:
        qDebug() << "Auth";
        SendCommand("AUTH LOGIN");
        m_state = AuthUser;
        break;
    case AuthUser:
        qDebug() << "Username";
        SendCommand(m_user.toUtf8().toBase64());
        m_state = AuthPassword;
        break;
    case AuthPassword:
        qDebug() << "Pass";
        SendCommand(m_password.toUtf8().toBase64());
        m_state = MailFrom;
        break;
    case MailFrom:
        qDebug() << "MAIL FROM:<" << m_from << ">";
        SendCommand("MAIL FROM:<" + m_from.toUtf8() + ">");
        m_state = RcptTo;
        break;
    case RcptTo:
        SendCommand("RCPT TO:<" + m_to.toUtf8() + ">");
        m_state = DataCommand;
        break;
    case DataCommand:
        SendCommand("DATA");
        m_state = Body;
        break;
    case Body:
        m_socket->write(m_message);
        SendCommand(".");
        m_state = Quit;
        break;
    case Quit:
        SendCommand("QUIT");
        m_state = Close;
        if (!m_statusSent) {
            m_statusSent = true;
            emit status(QStringLiteral("Message sent"));
        }
        break;
    case Close:
        break;
    }
}

void EmailIUtils::Fail(const QString& reason)
{
    qDebug() << "Mail not sent:" << reason;
    m_state = Close;
    m_timer->stop();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    if (!m_statusSent) {
        m_statusSent = true;
        emit status(tr("Failed to send message"));
    }
}

void EmailIUtils::TimedOut() { Fail(tr("The mail server did not answer in time")); }

} // namespace Zelk::Utils
