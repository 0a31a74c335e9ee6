#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Vertex.h"

namespace engine {

class DirtyRegion;
class Texture;

// The drawing of one frame, kept to be compared with the next: triangles by item (what one
// graphic drew), each draw with its texture, the clip it was drawn in and the pixels it can
// touch. Buffers are reused from frame to frame.
class FrameRecord {
 public:
  struct Draw {
    const Texture* texture = nullptr;
    std::shared_ptr<const Texture> keep;  // holds the texture until the frame is drawn
    std::uint64_t revision = 0;
    PixelRect clip;
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };
  struct Item {
    const void* key = nullptr;
    PixelRect bounds;  // around every pixel its draws can touch
    std::uint32_t firstDraw = 0, drawCount = 0;
  };

  // Pixels the triangles over these corners can cover, limited to the clip.
  static PixelRect BoundsOf(const Vertex* vertices, std::size_t count, const PixelRect& clip);

  void Reset(const Color& clearColor);
  // Later draws belong to the item of this key (a graphic); before any, to an item of none.
  void BeginItem(const void* key);
  void Add(const Texture& texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices, const PixelRect& clip);
  // Lets go of the textures once the frame is on the target.
  void ReleaseTextures();

  const Color& clearColor() const { return clearColor_; }
  const std::vector<Item>& items() const { return items_; }
  const Draw& draw(std::uint32_t index) const { return draws_[index]; }
  const Vertex* vertices(const Draw& d) const { return vertices_.data() + d.firstVertex; }
  const int* indices(const Draw& d) const { return indices_.data() + d.firstIndex; }

  // Adds to dirty every pixel whose drawing differs between the previous frame and this one:
  // the old and new bounds of items that changed, came, went or moved in the order.
  void AddChangesSince(const FrameRecord& previous, DirtyRegion& dirty) const;

 private:
  bool SameItem(const Item& mine, const FrameRecord& other, const Item& theirs) const;
  // The previous frame's item of a key that is not matched yet, or -1.
  int Match(const FrameRecord& previous, const void* key, std::size_t& hint) const;

  Color clearColor_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Draw> draws_;
  std::vector<Item> items_;
  // Scratch of the comparison.
  mutable std::vector<std::uint8_t> matched_;
  mutable std::vector<std::pair<const void*, int>> byKey_;
};

}  // namespace engine
