#pragma once
// The five lobby pages, left to right on the page strip.

enum class Layer_State : int {
  Layer_Shop = 0,
  Layer_Deck = 1,
  Layer_Title = 2,
  Layer_Challenge = 3,
  Layer_Setting = 4,
};
