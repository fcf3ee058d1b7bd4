po prostu losowo
użyj najrzadziej losowanej superliczby
użyj superliczby najdłużej zaległej
