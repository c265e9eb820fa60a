#include "platform/HttpClient.h"
#include "platform/FileErrors.h"
#include "platform/TextFile.h"
#include "support/TestDir.h"
#include "support/TestHttpServer.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Reads a file as the program's readers do, its failure in German.
QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw fileerrors::error(file, fileerrors::Access::Read);
    return file.readAll();
}

using Response = TestHttpServer::Response;

// A certificate no authority vouches for, made once for the tests (valid 2020 to 2120), and its key.
const char* const SelfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgWNT0joG7rk4YOZOy
UqZ88ZemOv6eIQOsRbU/Jb52qV2hRANCAAQIts/MvMUe6NalJcnyaCHPc5qznjpu
WvCpEeUkEFy/3KjPQFhnaCMo+JaXfhzJE+IkhGlBUqza3I/BtkhB5yA/
-----END PRIVATE KEY-----
)";
const char* const SelfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBLjCB1qADAgECAhR6TlyXlS/IYtvxR8KbbTg8yLWJajAKBggqhkjOPQQDAjAX
MRUwEwYDVQQDDAx6aWVoYm94LXRlc3QwIBcNMjAwMTAxMDAwMDAwWhgPMjEyMDAx
MDEwMDAwMDBaMBcxFTATBgNVBAMMDHppZWhib3gtdGVzdDBZMBMGByqGSM49AgEG
CCqGSM49AwEHA0IABAi2z8y8xR7o1qUlyfJoIc9zmrOeOm5a8KkR5SQQXL/cqM9A
WGdoIyj4lpd+HMkT4iSEaUFSrNrcj8G2SEHnID8wCgYIKoZIzj0EAwIDRwAwRAIg
HHrnxtGUtwtkjsjDw+Ale6IYM/78A1KzLcht7ytCllMCIDnUzgcccm4bd1AIGE+x
Xlr+kwwET8ay8LassJtI6qKz
-----END CERTIFICATE-----
)";

// Root reads and writes everywhere: for as long as the object lives the test acts as the ordinary user
// "nobody" (65534). The saved set-user-ID stays root, so the effective ID can be switched back.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : switched_(::geteuid() == 0 && ::seteuid(65534) == 0) {}
    ~AsOrdinaryUser() {
        if (switched_ && ::seteuid(0) != 0) std::abort();
    }

private:
    bool switched_;
};

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() { http.setSilenceTimeout(std::chrono::milliseconds(2000)); }

    QByteArray get(const QString& path, HttpRequest request = {}) {
        request.url = server.url(path);
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        http.get(request, sink);
        return sink.data();
    }

    TestHttpServer server;
    QtHttpClient http;
};

TEST_F(HttpClientTest, StatusCodesOfFourHundredAndAboveCarryCodeAndReason) {
    const struct {
        int status;
        QByteArray reason;
    } cases[] = {
        {400, "Bad Request"}, {403, "Forbidden"}, {404, "Not Found"}, {500, "Internal Server Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.route("/e", Response::error(c.status, c.reason));
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        try {
            http.get({server.url(QStringLiteral("/e")), {}, QStringLiteral("80")}, sink);
            FAIL() << "no error";
        } catch (const HttpError& e) {
            EXPECT_EQ(e.statusCode(), c.status);
            EXPECT_EQ(e.reasonPhrase(), QString::fromLatin1(c.reason));
        }
        // The body of the error page arrived all the same.
        EXPECT_EQ(sink.data(), "<html><body>" + c.reason + "</body></html>");
    }
}

TEST_F(HttpClientTest, FollowsRedirectsButOnlySoMany) {
    server.route("/a", Response::redirect("/b"));
    server.route("/b", Response::redirect(server.url(QStringLiteral("/c")).toLatin1()));
    server.route("/c", Response::html("arrived"));
    EXPECT_EQ(get(QStringLiteral("/a")), QByteArray("arrived"));

    server.route("/loop", Response::redirect("/loop"));
    http.setMaxRedirects(3);
    try {
        get(QStringLiteral("/loop"));
        FAIL() << "no error";
    } catch (const HttpError&) {
        FAIL() << "a redirect loop is no HTTP status failure";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("zu oft weiter"))) << e.message().toStdString();
    }
    // The first request and three redirects; Qt may send a request once more when the server has
    // closed the connection before it read the answer, so no exact count.
    const auto loops = std::count_if(server.requests.begin(), server.requests.end(),
                                     [](const auto& r) { return r.path == "/loop"; });
    EXPECT_GE(loops, 4);
    EXPECT_LE(loops, 2 * 4);
}

TEST_F(HttpClientTest, BodyIsWrittenAsItArrives) {
    Response slow;
    slow.chunks = {QByteArray(3000, 'a'), QByteArray(3000, 'b'), QByteArray(10, 'c')};
    slow.chunkDelayMs = 150;
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QList<qint64> sizes;
    slow.beforePiece = [&](int) { sizes << sink.size(); };
    server.route("/slow", slow);
    http.get({server.url(QStringLiteral("/slow")), {}, QStringLiteral("80")}, sink);
    EXPECT_EQ(sizes, (QList<qint64>{0, 3000, 6000}));
    EXPECT_EQ(sink.size(), 6010);
}

// Every failure the platform leaves to its own words is told in German, naming the server or the file.
TEST_F(HttpClientTest, EveryFailureIsToldInGerman) {
    Response hang;
    hang.chunks = {"begun"};
    hang.neverEnd = true;
    server.route("/hang", hang);
    http.setSilenceTimeout(std::chrono::milliseconds(300));
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).absolutePath() + QLatin1Char('/');
    // An ordinary user may look into the test's folder.
    const auto lookIn = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(folder, lookIn | QFileDevice::WriteOwner);
    QDir(folder).mkdir(QStringLiteral("schreibgeschuetzt"));
    QDir(folder).mkdir(QStringLiteral("Tipp.txt"));
    QDir(folder).mkdir(QStringLiteral("gesperrt"));
    QFile::setPermissions(folder + QStringLiteral("gesperrt"), lookIn | QFileDevice::WriteOwner);
    {
        QFile locked(folder + QStringLiteral("gesperrt/ZahlenCH.dat"));
        locked.open(QIODevice::WriteOnly);
        locked.write(QByteArray(64, '\0'));
    }
    QFile::setPermissions(folder + QStringLiteral("gesperrt/ZahlenCH.dat"), QFileDevice::WriteOwner);
    const QString longName = QString(256, QLatin1Char('x')); // longer than any file system allows
    const auto fails = [this](HttpRequest request) {
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        http.get(request, sink);
    };
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(closedPort);
    server.route("/seite", Response::html("<html><body>Ziehungen</body></html>"));
    Response cut = Response::html("<html><body>Ziehungen");
    cut.announcedLength = 4000;
    server.route("/kurz", cut);
    // A TLS server with the self-signed certificate.
    QSslServer tls;
    QSslConfiguration tlsConfig = QSslConfiguration::defaultConfiguration();
    tlsConfig.setLocalCertificate(QSslCertificate(QByteArray(SelfSignedCertificate)));
    tlsConfig.setPrivateKey(QSslKey(QByteArray(SelfSignedKey), QSsl::Ec));
    tls.setSslConfiguration(tlsConfig);
    ASSERT_TRUE(tls.listen(QHostAddress::LocalHost, 0));
    // A proxy that takes the connection and never answers, and one that wants a password (the test
    // server, which answers every request with 407).
    QTcpServer silentProxy;
    ASSERT_TRUE(silentProxy.listen(QHostAddress::LocalHost, 0));
    TestHttpServer passwordProxy;
    Response password = Response::error(407, "Proxy Authentication Required");
    password.headers << qMakePair(QByteArray("Proxy-Authenticate"), QByteArray("Basic realm=\"Ziehbox\""));
    passwordProxy.route("/seite", password);
    const QString page = server.url(QStringLiteral("/seite"));
    const auto direct = [&](const QString& url) { fails({url, {}, QStringLiteral("80")}); };
    const auto viaProxy = [&](const QString& host, const QString& port) { fails({page, host, port}); };
    const QString diskFull = QStringLiteral(
        "Die Datei \"/dev/full\" konnte nicht vollständig geschrieben werden. Ist der Datenträger voll?");
    // clang-format off
    const struct { const char* name; std::function<void()> run; QString text; } cases[] = {
        {"refused port", [&] { direct(closed); },
         QStringLiteral("Der Server \"127.0.0.1\" hat die Verbindung abgelehnt.")},
        {"proxy refused", [&] { fails({server.url(QStringLiteral("/")), QStringLiteral("127.0.0.1"), QString::number(closedPort)}); },
         QStringLiteral("Der Proxy-Server \"127.0.0.1:%1\" hat die Verbindung abgelehnt.").arg(closedPort)},
        {"unknown host", [&] { direct(QStringLiteral("http://ziehbox.invalid/")); },
         QStringLiteral("Der Server \"ziehbox.invalid\" wurde nicht gefunden. Besteht eine Verbindung zum Internet?")},
        {"stalled server", [&] { direct(server.url(QStringLiteral("/hang"))); },
         QStringLiteral("Die Verbindung zu \"%1\" wurde abgebrochen: 0.3 Sekunden lang kamen keine Daten.")
             .arg(server.url(QStringLiteral("/hang")))},
        {"TLS failure", [&] { direct(QStringLiteral("https://127.0.0.1:%1/").arg(tls.serverPort())); },
         QStringLiteral("Die sichere Verbindung (TLS) zu \"127.0.0.1\" ist fehlgeschlagen.")},
        {"connection closed early", [&] { direct(server.url(QStringLiteral("/kurz"))); },
         QStringLiteral("Der Server \"127.0.0.1\" hat die Verbindung unerwartet geschlossen.")},
        {"unknown proxy host", [&] { viaProxy(QStringLiteral("proxy.invalid"), QStringLiteral("3128")); },
         QStringLiteral("Der Proxy-Server \"proxy.invalid:3128\" wurde nicht gefunden.")},
        {"proxy that never answers", [&] { viaProxy(QStringLiteral("127.0.0.1"), QString::number(silentProxy.serverPort())); },
         QStringLiteral("Die Verbindung zu \"%1\" über den Proxy-Server \"127.0.0.1:%2\" wurde abgebrochen: 0.3 Sekunden lang "
                        "kamen keine Daten.").arg(page).arg(silentProxy.serverPort())},
        {"proxy that wants a password", [&] { viaProxy(QStringLiteral("127.0.0.1"), QString::number(passwordProxy.port())); },
         QStringLiteral("Der Proxy-Server \"127.0.0.1:%1\" verlangt eine Anmeldung.").arg(passwordProxy.port())},
        {"read-only folder",
         [&] {
             QFile::setPermissions(folder + QStringLiteral("schreibgeschuetzt"), lookIn);
             const AsOrdinaryUser user;
             TextFile file(folder + QStringLiteral("schreibgeschuetzt/Tipp.txt"));
         },
         QStringLiteral("Keine Berechtigung, die Datei \"%1schreibgeschuetzt/Tipp.txt\" zu schreiben.").arg(folder)},
        {"unreadable file",
         [&] {
             const AsOrdinaryUser user;
             readWhole(folder + QStringLiteral("gesperrt/ZahlenCH.dat"));
         },
         QStringLiteral("Keine Berechtigung, die Datei \"%1gesperrt/ZahlenCH.dat\" zu lesen.").arg(folder)},
        {"disk full",
         [&] {
             TextFile file(QStringLiteral("/dev/full"));
             file.writeLine(QStringLiteral("1. Tipp"));
             file.close();
         },
         diskFull},
        {"disk full while a page is stored",
         [&] {
             QFile full(QStringLiteral("/dev/full"));
             full.open(QIODevice::WriteOnly);
             http.get({page, {}, QStringLiteral("80")}, full);
         },
         diskFull},
        {"missing folder", [&] { TextFile file(folder + QStringLiteral("fehlt/Tipp.txt")); },
         QStringLiteral("Der Ordner für die Datei \"%1fehlt/Tipp.txt\" wurde nicht gefunden.").arg(folder)},
        {"any other failure", [&] { TextFile file(folder + longName); },
         QStringLiteral("Die Datei \"%1%2\" konnte nicht geschrieben werden.").arg(folder, longName)},
        {"missing file", [&] { readWhole(folder + QStringLiteral("ZahlenCH.dat")); },
         QStringLiteral("Die Datei \"%1ZahlenCH.dat\" wurde nicht gefunden.").arg(folder)},
        {"a folder where a file belongs", [&] { TextFile file(folder + QStringLiteral("Tipp.txt")); },
         QStringLiteral("\"%1Tipp.txt\" ist ein Ordner und keine Datei.").arg(folder)},
    };
    // clang-format on
    const QStringList english{"Connection", "refused",   "not found", "Permission", "denied", "Unknown",
                              "error",      "timed out", "Host",      "directory",  "No such"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString text;
        try {
            c.run();
        } catch (const AppError& e) {
            text = e.message();
        }
        EXPECT_EQ(text, c.text);
        for (const QString& word : english) EXPECT_FALSE(text.contains(word)) << word.toStdString();
    }
}

TEST_F(HttpClientTest, ASlowAnswerThatKeepsSendingIsNotCutOff) {
    http.setSilenceTimeout(std::chrono::milliseconds(300));
    Response trickle;
    trickle.chunks = {"1", "2", "3", "4", "5"};
    trickle.chunkDelayMs = 150;
    server.route("/trickle", trickle);
    EXPECT_EQ(get(QStringLiteral("/trickle")), QByteArray("12345"));
}

TEST_F(HttpClientTest, BadAddressesAndProxyPortsAreErrors) {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    EXPECT_THROW(http.get({QString(), {}, QStringLiteral("80")}, sink), AppError);
    EXPECT_THROW(http.get({QStringLiteral("ftp://127.0.0.1/"), {}, QStringLiteral("80")}, sink), AppError);
    for (const char* port : {"", "x", "0", "70000"}) {
        SCOPED_TRACE(port);
        EXPECT_THROW(http.get({server.url(QStringLiteral("/")), QStringLiteral("127.0.0.1"),
                               QString::fromLatin1(port)},
                              sink),
                     AppError);
    }
    EXPECT_TRUE(server.requests.isEmpty());
}

// Debian's tinyproxy, started with a configuration of the test's own on a free port.
class Tinyproxy {
public:
    Tinyproxy() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
        probe.close();
        QFile config(dir_.filePath(QStringLiteral("tinyproxy.conf")));
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nLogFile \"%2\"\nLogLevel Info\n"
                                    "MaxClients 10\nAllow 127.0.0.1\nViaProxyName \"ziehboxtest\"\n")
                         .arg(port_)
                         .arg(logPath())
                         .toUtf8());
        config.close();
        process_.setProgram(QStandardPaths::findExecutable(QStringLiteral("tinyproxy")));
        process_.setArguments({QStringLiteral("-d"), QStringLiteral("-c"), config.fileName()});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (process_.program().isEmpty()) return;
        process_.start();
        if (!process_.waitForStarted(5000)) return;
        // Wait (bounded) until it listens.
        for (int i = 0; i < 100 && !ready_; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port_);
            ready_ = socket.waitForConnected(100);
            if (!ready_) QThread::msleep(50);
        }
    }
    ~Tinyproxy() {
        process_.terminate();
        if (!process_.waitForFinished(3000)) process_.kill();
        process_.waitForFinished(3000);
    }
    bool ready() const { return ready_; }
    quint16 port() const { return port_; }
    QString logPath() const { return dir_.filePath(QStringLiteral("tinyproxy.log")); }
    QByteArray log() const {
        QFile f(logPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    bool ready_ = false;
};

TEST_F(HttpClientTest, GoesThroughTheProxyWhenAHostIsSet) {
    Tinyproxy proxy;
    ASSERT_TRUE(proxy.ready()) << "tinyproxy did not start";
    server.route("/content/d/homepage/", Response::html("through the proxy"));

    EXPECT_EQ(get(QStringLiteral("/content/d/homepage/"),
                  {{}, QStringLiteral("127.0.0.1"), QString::number(proxy.port())}),
              QByteArray("through the proxy"));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests[0].headers.value("via").contains("ziehboxtest"));
    EXPECT_EQ(server.requests[0].headers.value("user-agent"), QByteArray("Mozilla/3.0 (compatible)"));
    EXPECT_TRUE(proxy.log().contains(
        QStringLiteral("GET %1").arg(server.url(QStringLiteral("/content/d/homepage/"))).toLatin1()))
        << proxy.log().toStdString();

    // Without a host the same client goes direct again.
    EXPECT_EQ(get(QStringLiteral("/content/d/homepage/")), QByteArray("through the proxy"));
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_FALSE(server.requests[1].headers.contains("via"));
}

} // namespace
