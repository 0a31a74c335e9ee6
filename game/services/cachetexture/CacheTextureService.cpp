/*
 * Answers picture requests from memory first, then from a file if the disk cache is on, and
 * otherwise by download. The last two return nothing at first and meet again in one place, which
 * stores the picture and announces it by event. A map holds the pictures and a queue holds their
 * ids in order of arrival, so both must change together. Work that finishes later, such as replies
 * and the file loader, reaches the service through a weak reference.
 */
#include "game/services/cachetexture/CacheTextureService.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/routine/Waits.h"
#include "engine/storage/DataFolder.h"
#include "game/core/TaskManager.h"
#include "game/economy/EconomyContext.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/player/UserData.h"

namespace game {

// _self wraps the bare address of this object. Callbacks take weak references to the wrapper, so
// none of them prolongs the life of the service.
CacheTextureService::CacheTextureService()
    : savePath(engine::DataFolder::Path().string()),
      _http(std::make_unique<engine::HttpClient>()),
      _self(std::make_shared<CacheTextureService*>(this)) {}

// Defined here because the header just forward-declares HttpClient, and unique_ptr needs the
// complete type to delete it.
CacheTextureService::~CacheTextureService() = default;

// A static inside the function is built on first use, so the source can be set before the service
// exists.
std::function<bool()>& CacheTextureService::DebugModeSlot() {
  static std::function<bool()> source;
  return source;
}

void CacheTextureService::Initialize() {
  fbTextDic.clear();
  cacheEventUserIdQueue.clear();
  loadHeadCorou.clear();
  // The player data may outlive the service or go first: the handler holds the service weakly.
  if (UserData* user = EconomyContext::Current().userData) {
    user->OnContentChanged.Add([weak = std::weak_ptr<CacheTextureService*>(_self)] {
      if (const auto alive = weak.lock()) {
        (*alive)->HandleOnContentChanged();
      }
    });
  }
}

void CacheTextureService::SetFaceBookHeadTextureLocalCache(bool value) {
  const auto& debug = DebugModeSlot();
  // Without a source, debug mode counts as off and the setting keeps its value.
  if (debug && debug()) {
    _faceBookHeadTextureLocalCache = value;
  }
}

// An id "ab.1/x" gives "FBHeadTexture_ab1x": with dots and slashes dropped, the name stays one
// file directly under savePath.
std::string CacheTextureService::CachePath(const std::string& snsId) const {
  std::string name = NATIVE_SAVE_KEY;
  for (const char c : snsId) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
      name += c;
    }
  }
  return (std::filesystem::path(savePath) / name).string();
}

CacheTextureService::Picture CacheTextureService::GetFBHead(const LeaderBoardTopListInfo* row) {
  if (!row || row->sns_id.empty()) {
    return nullptr;
  }
  if (const auto found = fbTextDic.find(row->sns_id); found != fbTextDic.end()) {
    return found->second;
  }
  const std::string path = CachePath(row->sns_id);
  // The overload with an error code does not throw; a failed check reads as no file and leads to
  // the download.
  std::error_code error;
  if (_faceBookHeadTextureLocalCache && std::filesystem::exists(path, error)) {
    // An entry stays queued until its load is done, so a size of 1 means nothing was waiting and a
    // loader has to be started.
    loadHeadCorou.push_back({path, row->sns_id});
    if (loadHeadCorou.size() == 1) {
      WaitForLoadFBHead();
    }
    return nullptr;
  }
  DownLoadFBHead(*row, path);
  return nullptr;
}

void CacheTextureService::WaitForLoadFBHead() {
  // The weak reference is a parameter because parameters are copied into the coroutine's frame; a
  // capture would be gone with the temporary lambda. One file is loaded per frame, to spread the
  // cost.
  TaskManager::CreateTask([](std::weak_ptr<CacheTextureService*> weak) -> engine::Routine {
    while (true) {
      const auto alive = weak.lock();
      if (!alive || (*alive)->loadHeadCorou.empty()) {
        co_return;
      }
      CacheTextureService& service = **alive;
      // Copied, and the queue is checked again below, because a listener called during the load
      // may empty the queue.
      const FileLoad load = service.loadHeadCorou.front();
      service.LoadFBHead(load);
      if (!service.loadHeadCorou.empty()) {
        service.loadHeadCorou.erase(service.loadHeadCorou.begin());
      }
      co_await engine::NextFrame{};
    }
  }(_self))->Start();
}

void CacheTextureService::LoadFBHead(const FileLoad& load) {
  if (load.path.empty() || load.snsId.empty()) {
    return;
  }
  if (const Picture picture = engine::Texture::Load(load.path)) {
    Arrived(load.snsId, picture);
  }
}

void CacheTextureService::DownLoadFBHead(const LeaderBoardTopListInfo& row, const std::string& path) {
  const std::string url = row.ProfilePictureUrl();
  // An empty address is tested first so that it never reserves the id. The insert fails while a
  // download for the same id is under way.
  if (url.empty() || !_downloading.insert(row.sns_id).second) {
    return;
  }
  // The row belongs to the caller and may be gone when the reply comes, so the callback gets
  // copies.
  const std::string snsId = row.sns_id;
  auto request = std::make_shared<engine::HttpRequest>(
      "GET", url, [weak = std::weak_ptr<CacheTextureService*>(_self), snsId, path, url](const engine::HttpRequest& done) {
        const auto alive = weak.lock();
        if (!alive) {
          return;
        }
        CacheTextureService& service = **alive;
        // Released before the reply is judged, so that after a failure the next request for this
        // id can try again.
        service._downloading.erase(snsId);
        const auto& response = done.Response();
        if (!response || !response->IsSuccess()) {
          return;
        }
        const Picture picture = engine::Texture::FromBytes(response->text, snsId);
        if (!picture) {
          engine::Log::Error("Check Url,Url is wrong,url:" + url + " excetion log:not a picture");
          return;
        }
        if (service._faceBookHeadTextureLocalCache) {
          picture->pixels().SavePng(path);
        }
        service.Arrived(snsId, picture);
      });
  _http->Send(std::move(request));
}

// A second picture for a cached id is announced but not stored, which keeps each id in the queue
// once. The event comes last, so a listener asking for the picture already finds it.
void CacheTextureService::Arrived(const std::string& snsId, const Picture& picture) {
  if (!fbTextDic.contains(snsId)) {
    RemoveExtreFbTexture();
    fbTextDic[snsId] = picture;
    cacheEventUserIdQueue.push_back(snsId);
  }
  onFBHeadTextureLoadCompleted.Invoke(snsId, picture);
}

// Runs before an insert: at 15 pictures the oldest goes and the new one brings the count back to
// 15. Age means order of arrival; reading a picture does not renew it.
void CacheTextureService::RemoveExtreFbTexture() {
  if (fbTextDic.size() < MAX_CACHE_FB_HEAD_TEXTURE_NUM) {
    return;
  }
  // The queue and the map hold the same ids, so the oldest one still cached goes.
  while (!cacheEventUserIdQueue.empty()) {
    const std::string oldest = cacheEventUserIdQueue.front();
    cacheEventUserIdQueue.pop_front();
    if (fbTextDic.erase(oldest) > 0) {
      onFBHeadTextureCacheRemoved.Invoke(oldest);
      return;
    }
  }
}

// Sends no removal event, unlike the eviction of a single picture.
void CacheTextureService::ClearFBHeadTexture() {
  fbTextDic.clear();
  cacheEventUserIdQueue.clear();
}

void CacheTextureService::HandleOnContentChanged() {
  ClearFBHeadTexture();
  loadHeadCorou.clear();
}

}  // namespace game
