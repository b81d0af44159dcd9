// The deep shaft of stage 9: the dropping platform and the spider.
#pragma once

#include "enemy/enemy.h"

void Stage09Type24(Enemy& enemy);  // the platform that drops down the shaft a stretch at a time
void Stage09Type25(Enemy& enemy);  // the spider
