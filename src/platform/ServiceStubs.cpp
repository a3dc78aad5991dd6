// The interstitial logger, the network checker's loops and the configuration holders.
#include "platform/ServiceStubs.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/MainThreadUtil.h"
#include "engine/log/Log.h"
#include "engine/platform/SystemInfo.h"
#include "platform/PlatformSettings.h"

namespace platform {

// Logs the steps of an interstitial advert, checks whether the network is reachable, and returns
// single platform settings by reference. The checker has two endless loops that write isConnect:
// one tries a TCP connection on a worker thread, the other asks the engine. The advert unit id is
// copied at construction, so a later settings reload does not change it.
GoogleInterstitialADManager::GoogleInterstitialADManager()
    : adUnitId(PlatformSettings::Get().interstitialUnitId) {}

void GoogleInterstitialADManager::Log(std::string_view content) {
    engine::log::Info("{}{}", inserTag, content);
}

void GoogleInterstitialADManager::Show(const std::function<void(bool)>&) {
    Log("开始展示插页广告");
}

void GoogleInterstitialADManager::Sign() {
    Log("插页广告初始化！");
    RequestInterstitial();
}

void GoogleInterstitialADManager::RequestInterstitial() {
    Log("开始请求插页广告！！！" + adUnitId);
}

void GoogleInterstitialADManager::HandleOnAdLoaded(const void*, const void*) {
    Log("插页广告加载成功！！！");
}
void GoogleInterstitialADManager::HandleOnAdOpened(const void*, const void*) {
    Log("插页广告开始展示！！！");
}
void GoogleInterstitialADManager::HandleOnAdLeavingApplication(const void*, const void*) {
    Log("应用切入后台！！！");
}
void GoogleInterstitialADManager::HandleOnAdClosed(const void*, const void*) {
    Log("插页广告关闭！！！");
    if (interstitialCallBack) interstitialCallBack(true);
    // Closing one advert asks for the next, after the callback has run.
    RequestInterstitial();
}

void GoogleInterstitialADManager::AddTestDevice() {
    Log("添加测试设备");
    const std::vector<std::string> devices{"qm-test-device-1", "qm-test-device-2"};
    (void)devices;
}

void CNetStatusLister::Init(float interval) {
    // Set before the loop starts, because the loop reads it for its first wait. The loop reads it
    // again each round, so a change applies from the next wait.
    intervalTime = interval;
    StartCoroutine(PingNetAddress());
}

// Tries the host's addresses on port 80 in turn until one accepts. The time-out applies to each
// address, so two silent addresses take about 6 seconds. The error text may be left from an
// earlier address even on success; the return value decides.
bool CNetStatusLister::TcpPing(const std::string& host, std::string& error) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = getaddrinfo(host.c_str(), "80", &hints, &found); rc != 0) {
        error = gai_strerror(rc);
        return false;
    }
    bool ok = false;
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        // Non-blocking, so that connect returns at once and poll can limit the wait.
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int soError = 0;
            socklen_t len = sizeof soError;
            // A refused connection also makes the socket ready, so SO_ERROR has to tell success
            // from failure.
            if (poll(&p, 1, 3000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 &&
                soError == 0)
                ok = true;
            else
                error = soError ? std::strerror(soError) : "time-out";
        } else {
            // Read before close, which may change errno.
            error = std::strerror(errno);
        }
        close(fd);
    }
    freeaddrinfo(found);
    return ok;
}

engine::Routine CNetStatusLister::PingNetAddress() {
    for (;;) {
        // Waits before the first check, so isConnect keeps its initial false for at least one
        // interval.
        co_await engine::WaitForSeconds(intervalTime);
        struct Result {
            std::atomic<bool> done{false};
            bool ok = false;
            std::string error;
        };
        // Shared by the worker and this routine, so the result outlives whichever ends first.
        auto result = std::make_shared<Result>();
        const std::string host = PlatformSettings::Get().pingHost;
        // The answer is awaited off the main thread, so the frame goes on meanwhile.
        core::MainThreadUtil::RunAsync([result, host] {
            // An empty Ping hook selects the TCP attempt.
            auto ping = Ping ? Ping : TcpPing;
            result->ok = ping(host, result->error);
            // Set last: the atomic store makes ok and error visible to the main thread once it
            // sees done.
            result->done = true;
        });
        engine::WaitUntil answered([result] { return result->done.load(); });  // named: g++ 12 destroys such a co_await temporary twice
        co_await answered;
        if (result->ok) {
            isConnect = true;
            // Logged here, back in the routine, so the worker touches only the shared result and
            // never isConnect.
            engine::log::Info("网络连接正常");
        } else if (result->error.empty()) {
            // A failure without text, for example when no socket could be created for any address,
            // is logged as information rather than as an error.
            isConnect = false;
            engine::log::Info("网络连接失败");
        } else {
            isConnect = false;
            engine::log::Error("网络检测出错:{}", result->error);
        }
    }
}

engine::Routine CNetStatusLister::CheckNetState() {
    for (;;) {
        co_await engine::WaitForSeconds(intervalTime);
        // There is no default branch: a value outside these cases would leave isConnect as it was.
        switch (engine::platform::GetNetworkReachability()) {
            case engine::platform::NetworkReachability::NotReachable:
                isConnect = false;
                engine::log::Info("网络不可用");
                break;
            case engine::platform::NetworkReachability::ReachableViaLocalAreaNetwork:
                isConnect = true;
                engine::log::Info("通过局域网连接");
                break;
            case engine::platform::NetworkReachability::ReachableViaCarrierDataNetwork:
                isConnect = true;
                engine::log::Info("通过移动数据网络连接");
                break;
        }
    }
}

// The reference points into the process-wide settings, so its text changes on Reload; copy it to
// keep a value. The accessors below work the same way.
const std::string& QuenConfig::ClientId() {
    return PlatformSettings::Get().quenClientId;
}
const std::string& QuenConfig::ClientToken() {
    return PlatformSettings::Get().quenClientToken;
}
const std::string& QuenConfig::ServerSecret() {
    return PlatformSettings::Get().quenServerSecret;
}
const std::string& CommonConfig::FacebookAppId() {
    return PlatformSettings::Get().commonFacebookAppId;
}
const std::string& CommonConfig::AdmobAppId() {
    return PlatformSettings::Get().commonAdmobAppId;
}
const std::string& CommonConfig::AnalyticsKey() {
    return PlatformSettings::Get().commonAnalyticsKey;
}
const std::string& CommonConfig::CrashReportKey() {
    return PlatformSettings::Get().commonCrashReportKey;
}

}  // namespace platform
