/*
 * Records a frame's draws in flat buffers and finds which pixels differ from the frame before.
 * Reset starts a frame, BeginItem opens an item, and Add appends a draw to the latest item and
 * widens its bounds. AddChangesSince then pairs items of both records by key through Match,
 * compares each pair with SameItem, and adds the bounds of whatever differs to a DirtyRegion.
 */
#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DirtyRegion.h"
#include "engine/render/Texture.h"

namespace engine {

// Padding bytes could differ between equal vertices, so the struct must be exactly eight floats.
static_assert(sizeof(Vertex) == 8 * sizeof(float), "vertices are compared as bytes");

// Corners that are not finite draw nothing, so they add nothing.
PixelRect FrameRecord::BoundsOf(const Vertex* vertices, std::size_t count, const PixelRect& clip) {
  // Starts inside out, so that with no finite corner the test below fails and the result is empty.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (std::size_t i = 0; i < count; ++i) {
    const Vector2 p = vertices[i].position;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  if (!(x0 <= x1 && y0 <= y1)) {
    return {};
  }
  // Clamped while still a float, because converting a float outside the range of int is undefined.
  auto edge = [](float v, int lo, int hi) { return static_cast<int>(std::clamp(std::floor(v), static_cast<float>(lo), static_cast<float>(hi))); };
  // The far edge is exclusive: corners from 2.3 to 5.7 give 2 and floor(6.7) = 6, which covers
  // pixels 2 to 5.
  const PixelRect box{edge(x0, clip.x0, clip.x1), edge(y0, clip.y0, clip.y1), edge(x1 + 1.0f, clip.x0, clip.x1),
                      edge(y1 + 1.0f, clip.y0, clip.y1)};
  return box.Intersect(clip);
}

void FrameRecord::Reset(const Color& clearColor) {
  clearColor_ = clearColor;
  vertices_.clear();
  indices_.clear();
  draws_.clear();
  items_.clear();
}

void FrameRecord::BeginItem(const void* key) {
  items_.push_back({key, {}, static_cast<std::uint32_t>(draws_.size()), 0});
}

void FrameRecord::Add(const Texture& texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                      const PixelRect& clip) {
  if (items_.empty()) {
    BeginItem(nullptr);
  }
  Draw d;
  d.texture = &texture;
  // Null when no shared_ptr owns the texture; its owner must then keep it alive until the frame is
  // drawn.
  d.keep = texture.weak_from_this().lock();
  d.revision = texture.revision();
  d.clip = clip;
  d.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  d.vertexCount = static_cast<std::uint32_t>(vertices.size());
  d.firstIndex = static_cast<std::uint32_t>(indices_.size());
  d.indexCount = static_cast<std::uint32_t>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Indices are stored without adding firstVertex, so equal draws compare equal wherever they lie
  // in the buffers.
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  Item& item = items_.back();
  item.bounds = item.bounds.Union(BoundsOf(vertices.data(), vertices.size(), clip));
  ++item.drawCount;
  draws_.push_back(std::move(d));
}

void FrameRecord::ReleaseTextures() {
  for (Draw& d : draws_) {
    d.keep.reset();
  }
}

// Cheap fields are compared before the bytes. Textures are told apart by revision; their pointers
// are not followed, as the older record may have released them.
bool FrameRecord::SameItem(const Item& mine, const FrameRecord& other, const Item& theirs) const {
  if (mine.drawCount != theirs.drawCount || !(mine.bounds == theirs.bounds)) {
    return false;
  }
  for (std::uint32_t k = 0; k < mine.drawCount; ++k) {
    const Draw& a = draws_[mine.firstDraw + k];
    const Draw& b = other.draws_[theirs.firstDraw + k];
    if (a.revision != b.revision || !(a.clip == b.clip) || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount ||
        std::memcmp(vertices(a), other.vertices(b), a.vertexCount * sizeof(Vertex)) != 0 ||
        std::memcmp(indices(a), other.indices(b), a.indexCount * sizeof(int)) != 0) {
      return false;
    }
  }
  return true;
}

// Returns a place without marking it; the caller sets matched_, which lets several items with one
// key pair up in their previous order.
int FrameRecord::Match(const FrameRecord& previous, const void* key, std::size_t& hint) const {
  const std::vector<Item>& old = previous.items_;
  // Mostly the order stays: the item after the last match is the one.
  if (hint < old.size() && old[hint].key == key && !matched_[hint]) {
    return static_cast<int>(hint++);
  }
  // Built on the first miss only, so frames that keep their order never pay for the sort.
  if (byKey_.empty() && !old.empty()) {
    for (std::size_t j = 0; j < old.size(); ++j) {
      byKey_.emplace_back(old[j].key, static_cast<int>(j));
    }
    std::sort(byKey_.begin(), byKey_.end());
  }
  // -1 sorts before every real place, so the search lands on the key's first entry.
  auto it = std::lower_bound(byKey_.begin(), byKey_.end(), std::make_pair(key, -1));
  for (; it != byKey_.end() && it->first == key; ++it) {
    if (!matched_[static_cast<std::size_t>(it->second)]) {
      hint = static_cast<std::size_t>(it->second) + 1;
      return it->second;
    }
  }
  return -1;
}

void FrameRecord::AddChangesSince(const FrameRecord& previous, DirtyRegion& dirty) const {
  const std::vector<Item>& old = previous.items_;
  // matched_ and byKey_ are scratch shared with Match, so one record cannot run two comparisons at
  // once.
  matched_.assign(old.size(), 0);
  byKey_.clear();
  std::size_t hint = 0;
  int latestKept = -1;  // the latest place in the previous order of an unchanged item so far
  for (const Item& item : items_) {
    const int j = Match(previous, item.key, hint);
    if (j < 0) {
      dirty.Add(item.bounds);
      continue;
    }
    matched_[static_cast<std::size_t>(j)] = 1;
    const Item& was = old[static_cast<std::size_t>(j)];
    if (!SameItem(item, previous, was)) {
      // The old bounds uncover what lay beneath, the new ones show the changed drawing.
      dirty.Add(was.bounds);
      dirty.Add(item.bounds);
    } else if (j < latestKept) {
      // Now drawn over items it was under: where it overlaps them changes.
      dirty.Add(item.bounds);
    } else {
      // With A, B, C before and B, C, A now, B and C raise this to 2; A, from place 0, is then the
      // only one redrawn. Changed items do not raise it, as their bounds are already dirty.
      latestKept = j;
    }
  }
  for (std::size_t j = 0; j < old.size(); ++j) {
    // Items with no partner in this frame are gone, and what they covered must be redrawn.
    if (!matched_[j]) {
      dirty.Add(old[j].bounds);
    }
  }
}

}  // namespace engine
