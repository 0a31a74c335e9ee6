#include "engine/ui/LayoutPass.h"

namespace engine {

namespace {
unsigned gLastPass = 0;
unsigned gOpenPass = 0;
int gDepth = 0;
}  // namespace

LayoutPass::LayoutPass(Join join) {
  if (gDepth++ == 0 || join == Join::Fresh) {
    // 0 stays "no pass", also after the counter wraps.
    gOpenPass = ++gLastPass != 0 ? gLastPass : ++gLastPass;
  }
}

LayoutPass::~LayoutPass() {
  if (--gDepth == 0) {
    gOpenPass = 0;
  }
}

unsigned LayoutPass::current() { return gOpenPass; }

}  // namespace engine
