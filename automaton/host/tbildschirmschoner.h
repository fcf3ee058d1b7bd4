#pragma once

#include <QObject>

#include <optional>

// Keeps the screen saver away while the program's window is active: an
// inhibit request to the session's screen-saver service, withdrawn when the
// window loses the focus. Without such a service nothing happens.
class TBildschirmschoner : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kDienst = "org.freedesktop.ScreenSaver";
    static constexpr const char* kPfad = "/org/freedesktop/ScreenSaver";

    explicit TBildschirmschoner(QObject* parent = nullptr);
    ~TBildschirmschoner() override;

    void setFensterAktiv(bool aktiv);
    bool sperrt() const { return m_cookie.has_value(); }
    // An inhibit request waits for the service's answer.
    bool anfrageLaeuft() const { return m_anfrageLaeuft; }

private:
    void sperren();
    void freigeben();

    bool m_aktiv = false;
    bool m_anfrageLaeuft = false;
    std::optional<uint> m_cookie;
};
