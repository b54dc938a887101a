// A platform plugin named "kaputt" whose library cannot be loaded: it needs
// libtorlinen_fehlt, which is not on the loader's path, as an installed Qt
// plugin can miss a library its package did not bring.

#include <qpa/qplatformintegrationplugin.h>

int TorlinenFehlt();

class Kaputt : public QPlatformIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformIntegrationFactoryInterface_iid FILE "kaputt.json")

public:
    QPlatformIntegration *create(const QString &, const QStringList &) override
    {
        return TorlinenFehlt() ? nullptr : nullptr;
    }
};

#include "Kaputt.moc"
