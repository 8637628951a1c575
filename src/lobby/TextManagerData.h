#pragma once
// One row of the language sheet: a text key and its Korean, English, Japanese and Traditional
// Chinese texts.

#include <string>

class TextManagerData {
 public:
  const std::string& Key() const { return key; }
  void SetKey(std::string value) { key = std::move(value); }
  const std::string& Kor() const { return kor; }
  void SetKor(std::string value) { kor = std::move(value); }
  const std::string& Eng() const { return eng; }
  void SetEng(std::string value) { eng = std::move(value); }
  const std::string& Jp() const { return jp; }
  void SetJp(std::string value) { jp = std::move(value); }
  const std::string& Tc() const { return tc; }
  void SetTc(std::string value) { tc = std::move(value); }

 private:
  std::string key;
  std::string kor;
  std::string eng;
  std::string jp;
  std::string tc;
};
