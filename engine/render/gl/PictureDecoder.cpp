#include "engine/render/gl/PictureDecoder.h"

#include <algorithm>

namespace engine::gl {

DecodedPicture decodeWithShape(const std::string& path) {
    DecodedPicture d;
    if (decodePicture(path, d.pixels, d.error)) {
        d.shape = analyseShape(d.pixels);
    }
    return d;
}

PictureDecoder::PictureDecoder(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) {
        mThreads.emplace_back([this] { work(); });
    }
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        mQueue.clear();
    }
    mWake.notify_all();
    for (auto& t : mThreads) {
        t.join();
    }
}

void PictureDecoder::request(const std::string& path) {
    {
        std::lock_guard lock(mMutex);
        if (!mJobs.emplace(path, std::nullopt).second) {
            return;
        }
        mQueue.push_back(path);
    }
    mWake.notify_one();
}

bool PictureDecoder::requested(const std::string& path) const {
    std::lock_guard lock(mMutex);
    return mJobs.count(path) != 0;
}

std::optional<DecodedPicture> PictureDecoder::take(const std::string& path) {
    std::unique_lock lock(mMutex);
    auto it = mJobs.find(path);
    if (it == mJobs.end()) {
        return std::nullopt;
    }
    if (!it->second) {
        // Still queued: decode it here rather than wait behind the others.
        auto queued = std::find(mQueue.begin(), mQueue.end(), path);
        if (queued != mQueue.end()) {
            mQueue.erase(queued);
            lock.unlock();
            DecodedPicture d = decodeWithShape(path);
            lock.lock();
            mJobs.erase(path);
            return d;
        }
        mFinished.wait(lock, [&] { return mJobs.at(path).has_value(); });
        it = mJobs.find(path);
    }
    DecodedPicture d = std::move(*it->second);
    mJobs.erase(it);
    std::erase(mDone, path);
    return d;
}

std::optional<std::pair<std::string, DecodedPicture>> PictureDecoder::takeAnyFinished() {
    std::lock_guard lock(mMutex);
    if (mDone.empty()) {
        return std::nullopt;
    }
    std::string path = std::move(mDone.front());
    mDone.erase(mDone.begin());
    auto it = mJobs.find(path);
    std::pair<std::string, DecodedPicture> out{path, std::move(*it->second)};
    mJobs.erase(it);
    return out;
}

void PictureDecoder::work() {
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [&] { return mStopping || !mQueue.empty(); });
            if (mStopping) {
                return;
            }
            path = std::move(mQueue.front());
            mQueue.pop_front();
        }
        DecodedPicture d = decodeWithShape(path);
        {
            std::lock_guard lock(mMutex);
            auto it = mJobs.find(path);
            if (it != mJobs.end()) {
                it->second = std::move(d);
                mDone.push_back(path);
            }
        }
        mFinished.notify_all();
    }
}

}  // namespace engine::gl
