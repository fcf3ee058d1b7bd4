#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

class TPagorexKern;
class TStatusAnsicht;

// The remote control of other programs: an object on the user's session bus
// through which they start and stop scripts, close the program and read the
// four script variables. Bus name "org.valdrup." + the program's file name
// (a second instance adds its process id), object "/DDEPAGOREX", interface
// "org.valdrup.DDEPAGOREX"; variable changes go out as PropertiesChanged.
class TFernsteuerung : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.valdrup.DDEPAGOREX")
    Q_PROPERTY(QString TEXT1 READ text1)
    Q_PROPERTY(QString TEXT2 READ text2)
    Q_PROPERTY(QString ZAHL1 READ zahl1)
    Q_PROPERTY(QString ZAHL2 READ zahl2)

public:
    static constexpr const char* kPfad = "/DDEPAGOREX";
    static constexpr const char* kSchnittstelle = "org.valdrup.DDEPAGOREX";

    // `programmName` is the program's file name without extension. Without
    // a session bus nothing is offered.
    TFernsteuerung(TPagorexKern& kern, TStatusAnsicht& status, const QDBusConnection& bus,
                   const QString& programmName, QObject* parent = nullptr);
    ~TFernsteuerung() override;

    // The bus name taken; empty when none could be.
    const QString& dienst() const { return m_dienst; }
    static QString dienstName(const QString& programmName);

    QString text1() const;
    QString text2() const;
    QString zahl1() const;
    QString zahl2() const;

public slots:
    // A request of text lines; its first line (upper-cased) names the command.
    // Carried out after the call has been answered, so a message box of the
    // command does not keep the caller waiting.
    Q_SCRIPTABLE void Execute(const QStringList& lines);
    // The text of the item "TEXT1", "TEXT2", "ZAHL1" or "ZAHL2".
    Q_SCRIPTABLE QString Request(const QString& item) const;

private:
    // TEXT2 while it holds the password given at start: answered masked and
    // left out of the change signals.
    bool verdeckt(const QString& item) const;
    QString wert(const QString& item) const;
    void ausfuehren(const QStringList& zeilen);
    void meldeAenderung(const QString& name);

    TPagorexKern& m_kern;
    QDBusConnection m_bus;
    QString m_dienst;
    bool m_registriert = false;
};
