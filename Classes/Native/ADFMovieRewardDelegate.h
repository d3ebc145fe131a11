#pragma once

namespace Adfurikun {

// Hears how a rewarded video is getting on.
class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;

    virtual void prepareSuccess(const char* appId) = 0;
    virtual void prepareFailure(const char* appId, int code) = 0;
    virtual void startPlaying(const char* appId, const char* network) = 0;
    virtual void finishedPlaying(const char* appId) = 0;
    virtual void failedPlaying(const char* appId) = 0;
    virtual void adClose(const char* appId) = 0;
};

} // namespace Adfurikun
