// The real main window's controls reach the online services, and the services
// read the window's state at the moment of the click; a double-click on a row
// of the detailed list shows that name's analysis in the browser window.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <QFile>
#include <QStatusBar>

#include "core/app/web_addresses.h"
#include "core/site/site_pages.h"
#include "gui/application.h"
#include "gui/main_window_services.h"
#include "gui/result_table_model.h"
#include "gui/web/browser_loader.h"
#include "gui/web/web_engine_setup.h"
#include "gui_test_support.h"

using namespace lumivane;
using namespace lumivane::gui;
using namespace lumivane::gui::test;

class TestOnlineWiring : public QObject {
    Q_OBJECT
public:
    // Before the application object, as the program does at start.
    static void initMain() {
        static char name[] = "test_gui_online_wiring";
        char* argv[] = {name, nullptr};
        PrepareWebEngine(1, argv);
    }

private:
    std::unique_ptr<DataHome> m_home;
    std::unique_ptr<Windows> m_w;
    std::unique_ptr<MainWindowServicesState> m_state;
    std::unique_ptr<OnlineServices> m_services;
    std::vector<std::string> m_opened;
    int m_connected = 0;

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() {
        m_home = std::make_unique<DataHome>();
        m_w = std::make_unique<Windows>();
        m_state = std::make_unique<MainWindowServicesState>(m_w->main, m_w->clock);
        m_opened.clear();
        m_services = std::make_unique<OnlineServices>(
            *m_state, [this](const std::string& address) { m_opened.push_back(address); });
        m_connected = m_services->ConnectControls(&m_w->main);
        connect(&m_w->main, &TfrmMain::nameAnalysisRequested, m_services.get(),
                &OnlineServices::listview_ResultDblClick);
        m_w->main.show();
    }
    void cleanup() {
        m_services.reset();
        m_state.reset();
        m_w.reset();
        m_home.reset();
    }

    void everyPageControlIsConnected() {
        // Tool buttons, menu items and chart links together.
        QVERIFY2(m_connected >= 40, qPrintable(QString::number(m_connected)));
        m_w->Find<QToolButton>("sbtn_dict")->click();
        QCOMPARE(m_opened.size(), std::size_t{1});
        QVERIFY(m_opened.back().rfind(kSiteRootAddress, 0) == 0);
    }

    void familyOriginUsesTheBoxAtTheTimeOfTheClick() {
        m_w->Find<QLineEdit>("edt_FirstName")->setText(QStringLiteral("王"));
        QAction* origin = nullptr;
        for (QAction* action : m_w->main.findChildren<QAction*>(QStringLiteral("N23"))) {
            origin = action;
        }
        QVERIFY(origin != nullptr);
        origin->trigger();
        QCOMPARE(m_opened.size(), std::size_t{1});
        // 王 is CD F5 in GBK.
        QVERIFY2(m_opened.back().find("xing=%CD%F5") != std::string::npos, m_opened.back().c_str());
    }

    void theNameTestFormOpensWithTheWindowsFamilyNameSexAndBirth() {
        m_w->Find<QLineEdit>("edt_FirstName")->setText(QStringLiteral("王"));
        m_w->Find<QComboBox>("cmb_Sex")->setCurrentIndex(1);
        m_w->Find<QPushButton>("btn_CreateName")->click();  // the chart resolves the birth
        QTRY_VERIFY(!m_w->main.ResultModel()->Rows().empty());
        m_w->Find<QToolButton>("sbtn_onlineSM")->click();
        QCOMPARE(m_opened.size(), std::size_t{1});
        const BirthFields birth = m_w->main.Birth();
        const SitePage page = RenderSitePage(m_opened.back(), m_w->clock);
        QCOMPARE(QString::fromStdString(page.title), QStringLiteral("姓名测试"));
        for (const std::string& part :
             {std::string("name=\"xing\" size=\"4\" maxlength=\"2\" value=\"王\""),
              std::string("<option selected>女</option>"),
              "name=\"nian\" value=\"" + std::to_string(birth.BirthYear) + "\"",
              "name=\"ri\" value=\"" + std::to_string(birth.BirthDay) + "\""}) {
            QVERIFY2(page.html.find(part) != std::string::npos, part.c_str());
        }
        // The date boxes changed since the request: the form shows what they hold.
        PickText(m_w->Find<QComboBox>("cmb_Year"), QStringLiteral("2031"));
        m_w->Find<QToolButton>("sbtn_onlineSM")->click();
        QCOMPARE(m_opened.size(), std::size_t{2});
        const SitePage changed = RenderSitePage(m_opened.back(), m_w->clock);
        QVERIFY2(changed.html.find("name=\"nian\" value=\"2031\"") != std::string::npos,
                 m_opened.back().c_str());
    }

    void theWebEngineIsLoadedOnlyWithTheBrowserWindow() {
        // The main window, its services and the loader are up, but no page was opened.
        QVERIFY(!Mapped("libQt6WebEngineCore"));
        BrowserLoader loader(&m_w->main);
        QVERIFY2(loader.Load(), qPrintable(loader.Error()));
        QVERIFY(Mapped("libQt6WebEngineCore"));
        QVERIFY(loader.Window() != nullptr);
        QCOMPARE(loader.Window()->windowTitle(), QStringLiteral("网页浏览器"));
        QCOMPARE(loader.Window()->parentWidget(), &m_w->main);
        QDialog* first = loader.Window();
        QVERIFY(loader.Load());
        QCOMPARE(loader.Window(), first);  // one window, its history kept

        // A page opens in a web view built after the application started.
        bool viewShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* child : first->findChildren<QWidget*>()) {
                if (child->inherits("QWebEngineView") && child->isVisible()) {
                    viewShown = true;
                }
            }
            if (viewShown) {
                first->reject();
            }
        });
        poll.start(50);
        QTimer::singleShot(20000, first, &QDialog::reject);  // never hang the suite
        QVERIFY(loader.OpenWebPage("about:blank"));
        poll.stop();
        QVERIFY(viewShown);
    }

    void rowAnalysisSendsTheSelectedRowAndTheChartsBirthDate() {
        m_w->Find<QLineEdit>("edt_FirstName")->setText(QStringLiteral("王"));
        m_w->Find<QPushButton>("btn_CreateName")->click();
        QTRY_VERIFY(!m_w->main.ResultModel()->Rows().empty());
        emit m_w->main.nameAnalysisRequested(0);
        QCOMPARE(m_opened.size(), std::size_t{1});
        const BirthFields birth = m_w->main.Birth();
        const std::string& address = m_opened.back();
        QVERIFY2(address.find("hh=" + std::to_string(birth.BirthHour)) != std::string::npos,
                 address.c_str());
        // No row selected: nothing opens.
        emit m_w->main.nameAnalysisRequested(-1);
        QCOMPARE(m_opened.size(), std::size_t{1});
    }

    // The whole road, as a user takes it: a request, the detailed list, a
    // double-click on a row, and the browser window (its module loaded then)
    // shows the built-in analysis page of that row's name.
    void doubleClickOnARowShowsItsAnalysisPage() {
        NamingState state(RandomSource(11));
        FixedClock clock(TestNow());
        RecordingSink sink;
        ApplicationWindows windows(state, clock, sink);
        TfrmMain& main = windows.Main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.findChild<QLineEdit*>(QStringLiteral("edt_FirstName"))->setText(QStringLiteral("王"));
        main.findChild<QPushButton*>(QStringLiteral("btn_CreateName"))->click();
        QTRY_VERIFY(!main.ResultModel()->Rows().empty());
        main.findChild<QPushButton*>(QStringLiteral("btn_ShowNameProperty"))->click();
        auto* list = main.findChild<QTableView*>(QStringLiteral("listview_Result"));
        QTRY_VERIFY(list->isVisible());
        const int row = 2;
        const QString caption = QString::fromStdString(main.ResultModel()->Rows()[row].Caption());

        QString title;
        QString url;
        QTimer::singleShot(0, this, [&] {
            const ModalBrowser browser = WaitForModalBrowser();
            if (browser.dialog == nullptr) {
                return;
            }
            // The title is compared after the wait, also when the wait ran out.
            title = WaitForPageTitle(browser.view, QStringLiteral("姓名分析"));
            url = browser.view != nullptr ? browser.view->property("url").toUrl().toString()
                                          : QString();
            browser.dialog->reject();
        });
        const QRect cell = list->visualRect(main.ResultModel()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(title, QStringLiteral("姓名分析：") + caption.trimmed());
        QVERIFY2(url.startsWith(QStringLiteral("lumivane://site/sm/QimingTest.asp?xing=")),
                 qPrintable(url));
        QVERIFY2(url.endsWith(QStringLiteral("&dest=sm5")), qPrintable(url));
        QCOMPARE(sink.errors, QStringList());
    }

    // An [Online] SiteRoot that cannot be used falls back to the built-in
    // site, and the status bar says so once, not at every click.
    void anUnusableSiteRootIsToldOnce() {
        QDir().mkpath(QFileInfo(m_home->Path(QStringLiteral("config.ini"))).path());
        QFile config(m_home->Path(QStringLiteral("config.ini")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[Online]\r\nSiteRoot=http://user:pass@evil.example/\r\n");
        config.close();
        Windows w;
        MainWindowServicesState state(w.main, w.clock);
        std::vector<std::string> opened;
        ConnectOnlineServices(&w.main, state,
                              [&](const std::string& address) { opened.push_back(address); });
        auto* item = w.main.findChild<QAction*>(QStringLiteral("N22"));
        QVERIFY(item != nullptr);
        item->trigger();
        QCOMPARE(opened.size(), std::size_t{1});
        QVERIFY2(opened[0].rfind(std::string(kSiteRootAddress), 0) == 0, opened[0].c_str());
        const QString told = w.main.statusBar()->currentMessage();
        QVERIFY2(told.contains(QStringLiteral("user:pass@evil.example")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("内置网站")), qPrintable(told));
        w.main.statusBar()->clearMessage();
        item->trigger();
        QCOMPARE(opened.size(), std::size_t{2});
        QVERIFY(w.main.statusBar()->currentMessage().isEmpty());
    }
};

QTEST_MAIN(TestOnlineWiring)
#include "test_online_wiring.moc"
