#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"

namespace engine {
class HttpClient;
class Texture;
}  // namespace engine

namespace game {

struct LeaderBoardTopListInfo;

// The profile pictures of the leaderboard rows: answered at once from the last pictures that
// arrived, else downloaded (or read from the debug-only disk cache) and announced when they
// arrive. Emptied on every town switch. Main thread only.
class CacheTextureService : public Singleton<CacheTextureService> {
 public:
  using Picture = std::shared_ptr<engine::Texture>;

  static constexpr const char* NATIVE_SAVE_KEY = "FBHeadTexture_";
  static constexpr std::size_t MAX_CACHE_FB_HEAD_TEXTURE_NUM = 15;

  CacheTextureService();
  ~CacheTextureService();

  void Initialize();
  // None while the picture is on its way; onFBHeadTextureLoadCompleted follows.
  Picture GetFBHead(const LeaderBoardTopListInfo* row);
  bool FaceBookHeadTextureLocalCache() const { return _faceBookHeadTextureLocalCache; }
  // Only in debug mode.
  void SetFaceBookHeadTextureLocalCache(bool value);
  void ClearFBHeadTexture();
  void HandleOnContentChanged();
  std::size_t CachedCount() const { return fbTextDic.size(); }

  // Whether the debug mode is on; filled by app at start-up.
  static void SetDebugModeSource(std::function<bool()> source) { DebugModeSlot() = std::move(source); }

  engine::Event<const std::string&, const Picture&> onFBHeadTextureLoadCompleted;
  engine::Event<const std::string&> onFBHeadTextureCacheRemoved;

 private:
  struct FileLoad {
    std::string path;
    std::string snsId;
  };

  static std::function<bool()>& DebugModeSlot();
  // The file of a social id: only [A-Za-z0-9_-] of the id goes into the name.
  std::string CachePath(const std::string& snsId) const;
  void DownLoadFBHead(const LeaderBoardTopListInfo& row, const std::string& path);
  void WaitForLoadFBHead();
  void LoadFBHead(const FileLoad& load);
  void Arrived(const std::string& snsId, const Picture& picture);
  void RemoveExtreFbTexture();

  std::string savePath;
  std::unordered_map<std::string, Picture> fbTextDic;
  std::deque<std::string> cacheEventUserIdQueue;
  std::vector<FileLoad> loadHeadCorou;
  // One download per social id at a time.
  std::set<std::string> _downloading;
  bool _faceBookHeadTextureLocalCache = false;
  std::unique_ptr<engine::HttpClient> _http;
  // Replies and the loader after the service is gone find nothing.
  std::shared_ptr<CacheTextureService*> _self;
};

}  // namespace game
