# Web tier for the shop: a load-balanced group of instances.
// TODO: move the AMI lookup into a module
terraform {
  required_version = ">= 1.5.0"
  required_providers {
    aws = {
      source  = "hashicorp/aws"
      version = "~> 5.0"
    }
  }
  backend "s3" {
    bucket = "shop-terraform-state"
    key    = "web/terraform.tfstate"
  }
}

provider "aws" {
  region = var.region
}

variable "region" {
  type        = string
  default     = "eu-west-1"
  description = "AWS region"
}

variable "instance_count" {
  type    = number
  default = 3
  validation {
    condition     = var.instance_count > 0 && var.instance_count <= 10
    error_message = "Between 1 and 10 instances."
  }
}

variable "tags" {
  type = map(string)
  default = {
    team = "web"
    "cost-center" = "1234"
  }
}

locals {
  name_prefix = "shop-${terraform.workspace}"
  ports       = [80, 443]
  ratio       = 0.75
  common_tags = merge(var.tags, { managed_by = "terraform" })
  upper_names = [for n in var.names : upper(n) if length(n) > 0]
  by_port     = { for p in local.ports : tostring(p) => "port-${p}" }
}

data "aws_ami" "ubuntu" {
  most_recent = true
  owners      = ["099720109477"]
  filter {
    name   = "name"
    values = ["ubuntu/images/*-22.04-amd64-server-*"]
  }
}

resource "aws_instance" "web" {
  count         = var.instance_count
  ami           = data.aws_ami.ubuntu.id
  instance_type = count.index == 0 ? "t3.medium" : "t3.small"
  tags          = merge(local.common_tags, { Name = "${local.name_prefix}-${count.index}" })

  user_data = <<-EOT
    #!/bin/bash
    echo "Hello from ${local.name_prefix}" > /var/www/index.html
    %{ if var.region == "eu-west-1" }echo "EU"%{ endif }
    echo "literal $${not_interpolated}"
  EOT

  lifecycle {
    create_before_destroy = true
    ignore_changes        = [tags["LastDeployed"]]
  }
}

resource "aws_security_group" "web" {
  name = "${local.name_prefix}-sg"
  dynamic "ingress" {
    for_each = toset(local.ports)
    content {
      from_port   = ingress.value
      to_port     = ingress.value
      protocol    = "tcp"
      cidr_blocks = ["0.0.0.0/0"]
    }
  }
}

module "dns" {
  source  = "./modules/dns"
  records = aws_instance.web[*].public_ip
  enabled = null
}

output "public_ips" {
  value     = aws_instance.web[*].public_ip
  sensitive = false
}
