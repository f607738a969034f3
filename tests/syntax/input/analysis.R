#!/usr/bin/env Rscript
# Load data ----
library(dplyr)
suppressPackageStartupMessages(require("ggplot2"))

#' Summarise a numeric column by group
#'
#' @param df a data frame
#' @param col name of the column, e.g. `"price"`
#' @return a tibble with one row per group
#' @export
summarise_by <- function(df, col, group = "region", na.rm = TRUE) {
  stopifnot(is.data.frame(df), col %in% names(df))
  df |>
    group_by(.data[[group]]) |>
    summarise(
      n = n(),
      mean = mean(.data[[col]], na.rm = na.rm),
      p90 = quantile(.data[[col]], 0.9, na.rm = na.rm)
    )
}

# Clean ----
sales <- read.csv("data/sales.csv", stringsAsFactors = FALSE)
sales$price[sales$price < 0] <- NA_real_
sales$when <- as.Date(sales$when, format = "%Y-%m-%d")
big <- subset(sales, price > 1e3 & !is.na(region))
counts <- table(sales$region)
ratio <- nrow(big) / max(1L, nrow(sales))
mask <- bitwAnd(0xFFL, 12L)
z <- 3+2i

# TODO: handle currencies other than EUR
fmt <- function(x) sprintf("%.2f EUR (%d%%)", x, as.integer(100 * ratio))
label <- paste0("Sales report for ", format(Sys.Date(), "%B %Y"), "\n\t")
squares <- vapply(1:10, \(i) i^2, numeric(1))
`my column` <- c(a = 1, b = 2)
path <- r"(C:\data\new "quoted" folder)"
regex <- r"---[\d+(\.\d+)?]---"
multi <- "a string
that spans two lines"

for (r in unique(sales$region)) {
  if (is.null(r) || r == "") {
    next
  } else if (r %in% c("north", "south")) {
    message("region: ", r)
  }
}

result <- tryCatch({
  model <- lm(price ~ quantity + region, data = sales)
  summary(model)$r.squared
}, error = function(e) {
  warning("model failed: ", conditionMessage(e))
  NA
}, finally = cat("done\n"))

repeat {
  x <- runif(1)
  if (x > 0.95) break
}

total <<- sum(sales$price, na.rm = TRUE)
plot_obj <- ggplot2::ggplot(sales, ggplot2::aes(x = when, y = price)) +
  ggplot2::geom_line()
invisible(NULL)
