#include <cstdio>

int main() {
  std::puts("Morvandel");
  return 0;
}
