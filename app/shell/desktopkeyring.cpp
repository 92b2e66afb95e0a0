// glib's headers use names that Qt defines as macros: they come first.
#ifdef QUORVIN_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

#include "shell/passwordvault.h"

#ifdef QUORVIN_HAVE_LIBSECRET

namespace {

// The attribute names here must match the ones that store and lookup pass in their argument lists;
// the entry with the null name ends the list. The schema is static because its address is handed
// out.
const SecretSchema *passwordSchema()
{
    static const SecretSchema schema = {
        "ca.quorvin.Password",
        SECRET_SCHEMA_NONE,
        {
            {"setting", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"profile", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

class DesktopKeyring : public CSecretStore
{
public:
    explicit DesktopKeyring(const QString &profile) : m_profile(profile.toUtf8()) {}

    bool store(const QString &setting, const QString &secret) override
    {
        GError *error = nullptr;
        const QByteArray name = setting.toUtf8();
        const QByteArray label = QByteArray("Quorvin 2026.2 ") + name;
        const QByteArray value = secret.toUtf8();
        // The setting and profile attributes together identify the item, so storing the same pair
        // again replaces the earlier secret. The label is only for display. The last nullptr ends
        // the variadic list and must stay.
        const gboolean ok = secret_password_store_sync(passwordSchema(), SECRET_COLLECTION_DEFAULT,
                                                       label.constData(), value.constData(), nullptr, &error,
                                                       "setting", name.constData(), "profile",
                                                       m_profile.constData(), nullptr);
        if (error)
            g_error_free(error);
        return ok && !error;
    }

    bool lookup(const QString &setting, QString &secret) override
    {
        GError *error = nullptr;
        const QByteArray name = setting.toUtf8();
        gchar *value = secret_password_lookup_sync(passwordSchema(), nullptr, &error, "setting", name.constData(),
                                                   "profile", m_profile.constData(), nullptr);
        if (error) {
            g_error_free(error);
            if (value)
                secret_password_free(value);
            return false;
        }
        // No error and no value means that no item matches; secret keeps what it held.
        if (!value)
            return false;
        secret = QString::fromUtf8(value);
        // libsecret allocated the text, so its own function must free it, after the copy into
        // secret is made.
        secret_password_free(value);
        return true;
    }

private:
    // Second half of the item's identity: the same setting name under two profiles gives two
    // items. CPasswordVault passes its key folder here.
    QByteArray m_profile;
};

} // namespace

std::unique_ptr<CSecretStore> createDesktopKeyring(const QString &profile)
{
    return std::make_unique<DesktopKeyring>(profile);
}

#else

// Built without libsecret there is no keyring; the null makes CPasswordVault fall back to its key
// file.
std::unique_ptr<CSecretStore> createDesktopKeyring(const QString &)
{
    return nullptr;
}

#endif
