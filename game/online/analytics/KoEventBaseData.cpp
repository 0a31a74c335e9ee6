#include "game/online/analytics/KoEventBaseData.h"

namespace game::KoEventSystem {
namespace {

void Digits(char* at, int value, int count) {
  for (int i = count - 1; i >= 0; --i) {
    at[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

std::string KoEventBaseData::FormatTime(DateTime utc) {
  const DateTime::Civil c = utc.ToCivil();
  std::string text = "0000-00-00T00:00:00.000Z";
  Digits(&text[0], c.year, 4);
  Digits(&text[5], c.month, 2);
  Digits(&text[8], c.day, 2);
  Digits(&text[11], c.hour, 2);
  Digits(&text[14], c.minute, 2);
  Digits(&text[17], c.second, 2);
  Digits(&text[20], c.millisecond, 3);
  return text;
}

}  // namespace game::KoEventSystem
