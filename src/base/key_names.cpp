/*
 * Maps key numbers to the names the KEY CONFIG page shows, using one fixed table searched in
 * order. LoadSettings rejects a stored binding whose number has no name here, so this table also
 * decides which keys can be bound.
 */
#include "base/key_names.h"

namespace {

struct NamedKey {
  int number;
  const char* name;
};

// Not sorted for lookup and with gaps (13, 40, 41 and 69 have no entry), so a number's name is
// found by scanning, never by indexing.
constexpr NamedKey NAMED_KEYS[] = {
    {1, "ESCAPE"},      {2, "1"},          {3, "2"},          {4, "3"},          {5, "4"},
    {6, "5"},           {7, "6"},          {8, "7"},          {9, "8"},          {10, "9"},
    {11, "0"},          {12, "MINUS"},     {14, "BACK"},      {15, "TAB"},       {16, "Q"},
    {17, "W"},          {18, "E"},         {19, "R"},         {20, "T"},         {21, "Y"},
    {22, "U"},          {23, "I"},         {24, "O"},         {25, "P"},         {26, "LBRACKET"},
    {27, "RBRACKET"},   {28, "RETURN"},    {29, "LCONTROL"},  {30, "A"},         {31, "S"},
    {32, "D"},          {33, "F"},         {34, "G"},         {35, "H"},         {36, "J"},
    {37, "K"},          {38, "L"},         {39, "SEMICOLON"}, {42, "LSHIFT"},    {43, "BACKSLASH"},
    {44, "Z"},          {45, "X"},         {46, "C"},         {47, "V"},         {48, "B"},
    {49, "N"},          {50, "M"},         {51, "COMMA"},     {52, "PERIOD"},    {53, "SLASH"},
    {54, "RSHIFT"},     {55, "MULTIPLY"},  {56, "LALT"},      {57, "SPACE"},     {58, "CAPSLOCK"},
    {59, "F1"},         {60, "F2"},        {61, "F3"},        {62, "F4"},        {63, "F5"},
    {64, "F6"},         {65, "F7"},        {66, "F8"},        {67, "F9"},        {68, "F10"},
    {70, "SCROLL"},     {71, "NUMPAD7"},   {72, "NUMPAD8"},   {73, "NUMPAD9"},   {74, "SUBTRACT"},
    {75, "NUMPAD4"},    {76, "NUMPAD5"},   {77, "NUMPAD6"},   {78, "ADD"},       {79, "NUMPAD1"},
    {80, "NUMPAD2"},    {81, "NUMPAD3"},   {82, "NUMPAD0"},   {83, "DECIMAL"},   {87, "F11"},
    {88, "F12"},        {125, "YEN"},      {144, "PREVTRACK"}, {145, "AT"},      {146, "COLON"},
    {156, "NUMPADENTER"}, {157, "RCONTROL"}, {181, "DIVIDE"}, {183, "SYSRQ"},    {184, "RALT"},
    {197, "PAUSE"},     {199, "HOME"},     {200, "UP"},       {201, "PGUP"},     {203, "LEFT"},
    {205, "RIGHT"},     {207, "END"},      {208, "DOWN"},     {209, "PGDN"},     {210, "INSERT"},
    {211, "DELETE"},
};

}  // namespace

// The first entry whose number matches wins. Numbers like 0, negatives or anything from 256 up
// match nothing, so they give nullptr.
const char* KeyName(int keyNumber) {
  for (const NamedKey& key : NAMED_KEYS) {
    if (key.number == keyNumber) return key.name;
  }
  return nullptr;
}
