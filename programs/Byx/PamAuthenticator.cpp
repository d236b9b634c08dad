/*
 * Decides whether a user name and password pass PAM, with no one at the prompt. AuthenticateUser
 * packs both texts into a PamCredentials and starts a PAM transaction with PamConversation as its
 * callback; PAM then calls back with its prompts, which are answered from that struct. PAM holds
 * only pointers to these locals, so they have to outlive the handle.
 */
#include "programs/Byx/PamAuthenticator.h"

#include "zelk/utils/Log.h"

#include <security/pam_appl.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace Byx {

namespace {

struct PamCredentials {
    QByteArray user;
    QByteArray password;
};

// Answers the visible prompt with the user name and the hidden one with the password; messages
// need no answer. PAM frees the answers.
int PamConversation(
    int count, const struct pam_message** messages, struct pam_response** responses, void* data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG)
        return PAM_CONV_ERR;
    const auto* credentials = static_cast<const PamCredentials*>(data);
    // Zeroed memory leaves each resp null, which is the answer to a plain message and also what
    // the cleanup below tests.
    auto* answers = static_cast<pam_response*>(std::calloc(std::size_t(count), sizeof(pam_response)));
    if (!answers)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        const QByteArray* text = nullptr;
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF)
            text = &credentials->password;
        else if (messages[i]->msg_style == PAM_PROMPT_ECHO_ON)
            text = &credentials->user;
        if (!text)
            continue;
        // A separate malloc copy, because PAM releases the answers with free.
        answers[i].resp = strdup(text->constData());
        if (!answers[i].resp) {
            // On failure PAM gets no answers to release, so the copies made so far are overwritten
            // and freed here.
            for (int j = 0; j < i; ++j) {
                if (answers[j].resp) {
                    std::memset(answers[j].resp, 0, std::strlen(answers[j].resp));
                    std::free(answers[j].resp);
                }
            }
            std::free(answers);
            return PAM_BUF_ERR;
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

} // namespace

PamAuthenticator::PamAuthenticator(QString service, QString configFolder)
    : m_service(std::move(service))
    , m_configFolder(std::move(configFolder))
{
}

bool PamAuthenticator::AuthenticateUser(const QString& user, const QString& password) const
{
    if (user.isEmpty())
        return false;
    PamCredentials credentials { user.toUtf8(), password.toUtf8() };
    const struct pam_conv conversation = { &PamConversation, &credentials };
    pam_handle_t* handle = nullptr;
    const QByteArray service = m_service.toUtf8();
    const QByteArray folder = m_configFolder.toLocal8Bit();
    int result = folder.isEmpty()
        ? pam_start(service.constData(), credentials.user.constData(), &conversation, &handle)
        : pam_start_confdir(
            service.constData(), credentials.user.constData(), &conversation, folder.constData(), &handle);
    // Each step runs only after the one before succeeded, so result keeps the first failure and a
    // wrong password never reaches the account check. The second flag refuses accounts with an
    // empty password.
    if (result == PAM_SUCCESS)
        result = pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    if (result == PAM_SUCCESS)
        result = pam_acct_mgmt(handle, PAM_SILENT);
    // Logged before pam_end, as pam_strerror takes the open handle.
    if (result != PAM_SUCCESS)
        Zelk::Utils::Log("PamAuthenticator: the account %s is refused by the service %s: %s",
            credentials.user.constData(), service.constData(),
            handle ? pam_strerror(handle, result) : "PAM cannot start");
    if (handle)
        pam_end(handle, result);
    // Wiped only after pam_end, because the conversation reads this buffer while the handle lives.
    credentials.password.fill('\0');
    return result == PAM_SUCCESS;
}

} // namespace Byx
